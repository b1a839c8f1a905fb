#pragma once

#include "framework/game_core/states/level_end_state.h"

namespace framework {

/// A lost level: opens the result screen and waits for the player's choice. The fail is reported to analytics only
/// once no restart is left.
class LevelFailState : public LevelEndState {
 protected:
  void OnEnter() override;
  /// Counts a new attempt.
  void OnLevelRestart() override;
  void PreConfigurateSessionData(SessionArgs& session) override;
  virtual void OnTrackEvent() { TrackAttempts("game_fail_level"); }
};

}  // namespace framework
