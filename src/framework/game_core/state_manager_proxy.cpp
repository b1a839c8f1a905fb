/*
 * Remembers the state entered and the one last left, and updates them before the subscribers are
 * called.
 */
#include "framework/game_core/state_manager_proxy.h"

namespace framework {

void StateManagerProxy::OnStateEnter(BaseGameState& state) {
  m_currentState = &state;
  StateEnterSubscribers.CallEvent(state);
}

void StateManagerProxy::OnStateExit(BaseGameState& state) {
  // If another state has been entered before this exit is reported, that one stays current.
  if (m_currentState.Get() == &state) m_currentState = nullptr;
  m_previewState = &state;
  StateExitSubscribers.CallEvent(state);
}

}  // namespace framework
