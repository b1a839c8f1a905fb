#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "gameplay/signals/game_signals.h"

namespace engine {
class Collider;
class ParticleSystem;
class SignalBus;
}  // namespace engine

namespace framework {
class UIManager;
}

namespace gameplay {

class AbilityController;
class Bullet;
class CameraController;
class VfxController;

/// Fires all enemy bullets of a level from one pool, and settles what becomes of them.
class ShootController final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void Inject(engine::Container& container) override;

  /// Holds a bullet at the spawn point for `delayBefore` seconds, and then sends it to `playerPoint`.
  void Shoot(HostileNPC& owner, engine::Node& spawnPoint, engine::Vec3 playerPoint, const std::string& bulletName,
             float delayBefore);
  /// Takes back that enemy's bullets that have not flown yet.
  void StopShoot(const HostileNPC& owner);
  void ShowPlayerHitParticle(engine::Vec3 position);

 private:
  void OnWake() override;
  void OnPlayerDeath(const PlayerDeathSignal& signal);
  void OnEventStepStarted(const EventStepStartedSignal& signal);

  Bullet& GetBullet(const std::string& bulletName, engine::Node& spawnPoint);
  Bullet& AddBullet(const std::string& bulletName);
  void Launch(Bullet& bullet, engine::Vec3 playerPoint);
  engine::Tween Fly(Bullet& bullet, engine::Vec3 goal, float speed);
  /// Returns a bullet to the pool, whatever it was doing.
  void Retire(Bullet& bullet);

  void OnPlayerHitBullet(Bullet& bullet);
  void OnHitPlayer(Bullet& bullet);
  void OnThrowBullet(Bullet& bullet, engine::Vec3 endPoint);
  void OnHitSomething(Bullet& bullet);
  void Blast(Bullet& bullet, engine::Vec3 center, const engine::Collider& collider);
  void ShowExplosionParticle(engine::Vec3 position);

  std::vector<engine::Ref<engine::ParticleSystem>> playerHitParticle;

  engine::Ref<CameraController> cameraController;
  engine::Ref<AbilityController> abilityController;
  engine::Ref<engine::SignalBus> signalBus;
  engine::Ref<VfxController> vfxController;
  engine::Ref<framework::UIManager> uiManager;

  std::vector<engine::Ref<Bullet>> bullets;
  /// The one that the tutorial waits for the player to catch.
  engine::Ref<Bullet> hangingBullet;
  /// The share of their speed that slow motion leaves the bullets.
  float speedPercent = 1;
};

}  // namespace gameplay
