#pragma once

#include "framework/game_core/states/base_game_state.h"

namespace framework {

class IAnalytics;

/// Counts an attempt, sets the level up from its first sub-level, and moves on at once.
class LevelStartState : public BaseGameState {
 public:
  void Inject(engine::Container& container) override;

 protected:
  void OnEnter() override;
  /// `ResetLevelCounters`, and the analytics event.
  virtual void SetLevelParams();
  /// Sets the user's level number and sub-level, which it saves, and the graph's two counters.
  void ResetLevelCounters();

  engine::Ref<IAnalytics> Analytics;
};

}  // namespace framework
