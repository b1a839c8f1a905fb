#pragma once

#include "engine/physics/collision.h"
#include "engine/scene/template.h"
#include "event/waves/turret/turret_looks.h"

namespace engine {
class Rigidbody;
class Trail;
}  // namespace engine

namespace event {

/// Flies straight until it meets something or its time is up, and is then used again.
class TurretBullet final : public engine::Component, public engine::ITriggerListener {
 public:
  /// Makes bullets in the scene of the container that injects it.
  class Factory final : public engine::Object {
   public:
    explicit Factory(engine::TemplateOf<TurretBullet> source) : source(std::move(source)) {}
    void Inject(engine::Container& from) override { container = &from; }
    TurretBullet* Create() const;

   private:
    engine::TemplateOf<TurretBullet> source;
    engine::Ref<engine::Container> container;
  };

  void Describe(engine::Fields& fields) override;

  void Init(engine::Vec3 startPoint, engine::Vec3 direction, bool improved);
  void Shot(float metresPerSecond);
  void Explode();

  engine::Event<TurretBullet&> OnReturnToPool;

 private:
  void OnFrame() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void SetFlying(bool flying);

  engine::Ref<engine::Rigidbody> targetRigidbody;
  engine::Ref<engine::Collider> targetCollider;
  engine::Ref<engine::Trail> trailRenderer;
  /// In seconds.
  float flyDuration = 5;
  TurretLooks looks;

  bool isFly = false;
  float speed = 0;
  float startFlyTime = 0;
};

}  // namespace event
