/*
 * Reports the first contact after it wakes, through a trigger or a solid collision, and stays
 * triggered from then on. It needs no route point to initialize it.
 */
#pragma once

#include "engine/physics/collision.h"
#include "gameplay/level/triggerable.h"

namespace gameplay {

/// A test aid: a triggerable that is done as soon as any collider touches it.
class PickupTestTriggerable final : public engine::Component,
                                    public ITriggerable,
                                    public engine::ITriggerListener,
                                    public engine::ICollisionListener {
 public:
  bool IsTriggered() const override { return triggered; }
  ETriggerType Type() const override { return ETriggerType::PickUp; }
  bool IsInitialized() const override { return initialized; }
  void Initialize() override { initialized = true; }
  void Clear() override {}

 private:
  void OnWake() override { Initialize(); }
  void OnTriggerEnter(engine::Collider&) override { Touch(); }
  void OnCollisionEnter(const engine::Collision&) override { Touch(); }

  void Touch() {
    // The flag is set before the event is raised, so listeners already see IsTriggered as true and
    // later contacts raise nothing. A touch before initialization leaves the flag unset.
    if (initialized && !std::exchange(triggered, true)) OnTriggered.Raise(*this);
  }

  bool initialized = false;
  bool triggered = false;
};

}  // namespace gameplay
