#pragma once

#include "framework/game_core/states/base_game_state.h"

namespace framework {

class IAds;
class IAnalytics;

/// The first state. The start-up screen stays until it has been left, which it is once the first level's asset has
/// loaded, or failed to.
class LoadingState : public BaseGameState, public ILoadingState {
 public:
  void Inject(engine::Container& container) override;
  bool IsComplete() const override { return m_isComplete; }

 protected:
  void OnEnter() override;
  void OnExit() override;

  engine::Ref<IAnalytics> Analytics;
  engine::Ref<IAds> Ads;

 private:
  void MoveOn() { Animator->SetTrigger(GameState::OnNext); }

  bool m_isComplete = false;
};

}  // namespace framework
