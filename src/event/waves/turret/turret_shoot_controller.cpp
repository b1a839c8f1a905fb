/*
 * Fires bullets and takes them back for reuse. `Shoot` gets one from the pool, or a new one if the
 * pool is empty, launches it and subscribes to its return. The return plays the explosion where
 * the bullet is and puts it back in the pool.
 */
#include "event/waves/turret/turret_shoot_controller.h"

#include "engine/inject/container.h"
#include "gameplay/abilities/ability_controller.h"
#include "gameplay/effects/vfx_controller.h"

namespace event {

void TurretShootController::Inject(engine::Container& container) {
  bulletFactory = container.Resolve<TurretBullet::Factory>();
  vfxController = container.Resolve<gameplay::VfxController>();
  abilityController = container.Resolve<gameplay::AbilityController>();
}

void TurretShootController::Shoot(engine::Vec3 spawnPoint, engine::Vec3 aimPoint, float bulletSpeed) {
  TurretBullet& bullet = TakeBullet();
  // The improvement is looked up at every shot, so bullets from the pool get the current state
  // too.
  bullet.Init(spawnPoint, engine::Normalized(aimPoint - spawnPoint),
              abilityController->IsAbilityActivated(gameplay::EAbilityType::ImproveTurret));
  bullet.Shot(bulletSpeed);
  bullet.OnReturnToPool.Add(this, &TurretShootController::OnReturnToPool);
}

TurretBullet& TurretShootController::TakeBullet() {
  if (pooledBullets.empty()) return *bulletFactory->Create();
  TurretBullet& bullet = *pooledBullets.front();
  pooledBullets.erase(pooledBullets.begin());
  return bullet;
}

void TurretShootController::OnReturnToPool(TurretBullet& bullet) {
  vfxController->Play(gameplay::VfxType::BulletExplosion, bullet.GetNode()->Position());
  // `Shoot` subscribes again each time, so a subscription left here would put a reused bullet into
  // the pool twice.
  bullet.OnReturnToPool.Remove(this, &TurretShootController::OnReturnToPool);
  pooledBullets.emplace_back(&bullet);
}

}  // namespace event
