#pragma once

#include "engine/core/ref.h"
#include "engine/inject/lifecycle.h"

namespace engine {
class SignalBus;
}

namespace gameplay {
class AbilityController;
class ImproveTurretAbility;
class NpcContainer;
class TurretAbility;
}  // namespace gameplay

namespace event {

class TurrentSpawnPoint;
class TurretShootController;
class TurretView;

/// Spawns the turret when it is bought and has it shoot at random enemies in range for as long as the player lives. Of
/// several turrets it drives the newest.
class TurretController final : public engine::Object, public engine::IInitializable, public engine::ITickable {
 public:
  void Inject(engine::Container& from) override;
  void Initialize() override;
  void Tick() override;

  /// Seconds between two shots.
  float CoolDown() const { return coolDown; }
  /// In metres.
  float ShootRadius() const { return shootRadius; }

 private:
  bool IsBought() const;
  void Spawn();
  void Improve();
  void TryShoot();

  engine::Ref<engine::Container> container;
  engine::Ref<engine::SignalBus> signalBus;
  engine::Ref<gameplay::AbilityController> abilityController;
  engine::Ref<gameplay::NpcContainer> npcContainer;
  engine::Ref<TurrentSpawnPoint> spawnPoint;
  engine::Ref<TurretShootController> shootController;

  engine::Ref<gameplay::TurretAbility> turretAbility;
  engine::Ref<gameplay::ImproveTurretAbility> improveTurretAbility;
  engine::Ref<TurretView> spawnedTurret;
  float coolDown = 0;
  float shootRadius = 0;
  float lastShootTime = 0;
  bool active = false;
};

}  // namespace event
