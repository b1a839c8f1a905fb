#pragma once

#include "framework/game_core/session_args.h"
#include "framework/game_core/states/base_game_state.h"

namespace engine {
class SignalBus;
}

namespace framework {

class IAnalytics;
class ModulesController;

/// What a win and a fail have in common: the session record is filled and fired on entry, and the level is hidden on
/// exit.
class LevelEndState : public BaseGameState {
 public:
  void Inject(engine::Container& container) override;

 protected:
  void OnEnter() override;
  void OnExit() override;
  void OnStateComplete() override { Animator->SetTrigger(GameState::OnNext); }
  void OnReturnToMenu() override { Animator->SetTrigger(GameState::ToMenu); }

  virtual bool NeedHideLevelOnExit() const { return true; }
  virtual void PreConfigurateSessionData(SessionArgs& session) = 0;

  /// Opens the module "ResultScreenModule" with the session record, and says whether there is one that agreed.
  bool TryShowResultScreen();
  /// Sends an event with the user's "attempts_count".
  void TrackAttempts(std::string_view eventName);

  engine::Ref<engine::SignalBus> Signals;
  engine::Ref<IAnalytics> Analytics;
  engine::Ref<framework::ModulesController> ModulesController;
};

}  // namespace framework
