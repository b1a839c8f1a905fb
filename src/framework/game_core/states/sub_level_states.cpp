/*
 * Listens for a fail and has the target sub-level shown.
 */
#include "framework/game_core/states/sub_level_states.h"

#include "framework/game_core/levels/level_loader.h"

namespace framework {

void SubLevelStartState::OnEnter() {
  // Subscribed before the level is loaded, so that no fail is missed, and on each entry, since
  // leaving the state ends it.
  WhileActive(LevelResult->OnLevelFailEvent.Add(this, &SubLevelStartState::OnLevelFail));
  LoadLevel();
}

void SubLevelStartState::LoadLevel() { LevelLoader->Show(TargetLevelId(), {this, &SubLevelStartState::OnLevelShowed}); }

}  // namespace framework
