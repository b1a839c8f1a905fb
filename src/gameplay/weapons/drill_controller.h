#pragma once

#include "framework/remote_config/remote_config.h"
#include "gameplay/weapons/base_weapon_controller.h"

namespace engine {
class SignalBus;
}

namespace framework {
class UIManager;
}

namespace gameplay {

class AbilityController;
class CameraController;
class DrillView;
class IDrillStats;

class DrillConfig final : public framework::RemoteConfig {
 public:
  void Describe(engine::Fields& fields) override;

  /// In metres from the player's feet. It must reach whatever can strike the player, and a boss after the pull.
  float drillDistance = 1;
  /// Seconds between two hits.
  float drillHitDelay = 0.25f;
};

/// The close weapon. It hits at a steady rate from the tip's arrival until the finger lifts or the target can no longer
/// be drilled; an overheat breaks it and kills the player.
class DrillController final : public BaseWeaponController {
 public:
  void Inject(engine::Container& container) override;
  void Initialize() override;
  void Dispose() override;
  void Tick() override;

  bool CanUse(const engine::RaycastHit& hit, float sqrDistance) const override;
  void Activate(const engine::RaycastHit& hit, const engine::Ray& ray) override;
  void Deactivate() override;
  void ShowUpgradeVFX() override;

  /// Drilling, or on the way there.
  bool Active() const { return active || enterInProgress; }
  DrillView& View() const { return *view; }

 private:
  void Reset();
  void Hit();
  bool HasTarget() const { return currentHit && currentHitCollider; }
  void ProcessEntered();
  void ProcessOverheated();
  void UpdateOverheatProgressInfo(float progress, bool cooling);
  void ProcessRevivePlayerSignal();
  void OnEventStepStarted();

  engine::Ref<DrillConfig> drillConfig;
  engine::Ref<DrillView> view;
  engine::Ref<engine::SignalBus> signalBus;
  engine::Ref<CameraController> cameraController;
  engine::Ref<IDrillStats> drillStats;
  engine::Ref<AbilityController> abilityController;
  engine::Ref<framework::UIManager> uiManager;

  engine::Ref<IHit> currentHit;
  engine::Ref<engine::Collider> currentHitCollider;
  bool enterInProgress = false;
  bool active = false;
  /// From an overheat until the player is revived.
  bool broken = false;
  /// The earliest time of the next hit.
  float lastHitTime = 0;
  float addDamagePercent = 0;
};

}  // namespace gameplay
