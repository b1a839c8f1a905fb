#pragma once

#include <vector>

#include "event/waves/turret/turret_bullet.h"

namespace gameplay {
class AbilityController;
class VfxController;
}  // namespace gameplay

namespace event {

/// Fires the turret's bullets from a pool, which grows to the most that ever flew at once.
class TurretShootController final : public engine::Object {
 public:
  void Inject(engine::Container& container) override;

  void Shoot(engine::Vec3 spawnPoint, engine::Vec3 aimPoint, float bulletSpeed);

 private:
  TurretBullet& TakeBullet();
  void OnReturnToPool(TurretBullet& bullet);

  engine::Ref<TurretBullet::Factory> bulletFactory;
  engine::Ref<gameplay::VfxController> vfxController;
  engine::Ref<gameplay::AbilityController> abilityController;
  std::vector<engine::Ref<TurretBullet>> pooledBullets;
};

}  // namespace event
