#pragma once

#include "engine/physics/collision.h"
#include "engine/scene/component.h"
#include "gameplay/weapons/hooked_object.h"

namespace gameplay {

/// Carries what was touched, its `IHit` if it has one, and where its node is.
using HookTouchEvent = engine::Event<IHookedObject&, IHit*, engine::Vec3>;

/// Sits beside the claw's trigger and reports the hookable things that it touches.
class HookTrigger final : public engine::Component, public engine::ITriggerListener {
 public:
  /// Lets go of anything hookable that still hangs directly below this node.
  void CheckAndUnhook();

  HookTouchEvent OnTriggered;

 private:
  void OnTriggerEnter(engine::Collider& other) override;
};

/// A test aid that logs whatever touches its node.
class TestCollision final : public engine::Component,
                            public engine::ITriggerListener,
                            public engine::ICollisionListener {
 private:
  void OnTriggerEnter(engine::Collider&) override { engine::LogError("trigger"); }
  void OnCollisionEnter(const engine::Collision&) override { engine::LogError("Collision"); }
};

}  // namespace gameplay
