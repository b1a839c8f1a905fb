/*
 * Turns the endings of a played level into animator triggers, and listens for failure only while
 * the state is active.
 */
#include "flow/states/custom_sub_level_start_state.h"

#include "engine/animation/animator.h"
#include "framework/game_core/game_state.h"

namespace flow {

namespace Trigger = framework::GameState;

void CustomSubLevelStartState::OnEnter() {
  WhileActive(LevelResult->OnLevelFailEvent.Add(this, &CustomSubLevelStartState::OnLevelFail));
}

void CustomSubLevelStartState::OnExit() {
  // A trigger that the graph did not take would stay set and fire at a later visit.
  for (const char* ending : {Trigger::OnLevelComplete, Trigger::OnLevelFail, Trigger::ToMenu}) {
    Animator->ResetTrigger(ending);
  }
}

void CustomSubLevelStartState::OnReturnToMenu() { Animator->SetTrigger(Trigger::ToMenu); }

void CustomSubLevelStartState::OnLevelFail() { Animator->SetTrigger(Trigger::OnLevelFail); }

}  // namespace flow
