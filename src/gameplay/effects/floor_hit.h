#pragma once

#include "engine/physics/collision.h"
#include "gameplay/signals/game_signals.h"

namespace engine {
class SignalBus;
}

namespace gameplay {

/// A sensor on a body part that reports hard landings on anything tagged "Floor", for `FloorController` to raise dust.
class FloorHit : public engine::Component, public engine::ICollisionListener, public engine::ITriggerListener {
 public:
  void Describe(engine::Fields& fields) override { fields("activeOnAwake", activeOnAwake); }
  void Inject(engine::Container& container) override;

  void OnCollisionEnter(const engine::Collision& collision) final;
  void OnTriggerEnter(engine::Collider& other) final;

  /// Whether it reports steps. Hard landings count either way.
  bool Active = true;

 protected:
  virtual void VirtualAwake() { Active = activeOnAwake; }
  virtual void CollisionEnterVirtual(const engine::Collision& collision);
  virtual void TriggerEnterVirtual(const engine::Collider& floor);

  /// False for a moment after the start, when everything touches down at once.
  bool HasSettled() const;
  void Report(EFloorHitType type, engine::Vec3 point) const;
  void ReportStepOn(const engine::Collider& floor) const;

 private:
  void OnWake() final { VirtualAwake(); }
  void OnStart() final { timeStartLevel = engine::Time::Now(); }

  bool activeOnAwake = true;
  engine::Ref<engine::SignalBus> signalBus;
  float timeStartLevel = 0;
};

/// The sensor of a foot, which reports every step.
class FootFloorHit final : public FloorHit {
  void VirtualAwake() override {}
  void CollisionEnterVirtual(const engine::Collision& collision) override;
  void TriggerEnterVirtual(const engine::Collider& floor) override;
};

}  // namespace gameplay
