#pragma once

#include "framework/game_core/states/level_end_state.h"

namespace framework {

class ILevelCompleteListener;

/// A won level: moves the user on to the next one and lasts while the result screen is up.
class LevelCompleteState : public LevelEndState {
 public:
  void Inject(engine::Container& container) override;

 protected:
  /// The base's entry, `AdvanceLevel` and `ShowResult`.
  void OnEnter() override;
  /// Plays the level just won again.
  void OnLevelRestart() override;
  void PreConfigurateSessionData(SessionArgs& session) override { session.IsWin = true; }
  virtual void OnTrackEvent() { TrackAttempts("game_complete_level"); }

  /// Saves the next level as the user's current one. `CurrentLevelNumber` goes on naming the one just won.
  void AdvanceLevel();
  /// Gets the next level ready, reports the win and opens the result screen or, without one, returns to the menu.
  void ShowResult();

  /// May be empty.
  engine::Ref<ILevelCompleteListener> CompleteListener;

 private:
  /// The last win moved the index on, so that a replay moves it back.
  bool m_advanced = false;
};

}  // namespace framework
