#pragma once

#include "gameplay/player/player_health.h"

namespace gameplay {
class CameraController;
}

namespace event {

/// Hit points and extra lives. Lives and a raised maximum last for the rest of the level, through revives too.
class EventPlayerHpController final : public gameplay::BasePlayerHealthController {
 public:
  void Inject(engine::Container& container) override;
  void Initialize() override;
  void Revive() override;

 private:
  void OnPlayerGetDamageSignal(const gameplay::PlayerGetDamageSignal& signal) override;
  void UpdatedPercentHp() override;

  void OnAddHpToPlayer(const gameplay::AddHpToPlayerSignal& signal) { Heal(signal.AddAmountHp); }
  void OnAddPercentHpToPlayer(const gameplay::AddPercentHpToPlayer& signal);
  void OnIncreaseMaxHp(const gameplay::IncreaseMaxHpSignal& signal);
  void OnAddExtraLife() { ++extraLife; }
  void Heal(float amount);

  engine::Ref<gameplay::CameraController> cameraController;
};

}  // namespace event
