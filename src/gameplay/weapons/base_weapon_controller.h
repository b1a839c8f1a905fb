#pragma once

#include "engine/core/event.h"
#include "engine/inject/lifecycle.h"
#include "engine/physics/physics.h"
#include "gameplay/weapons/hooked_object.h"

namespace gameplay {

/// The rules of one weapon, as a service of the level. `WeaponsController` chooses which one a touch uses.
class BaseWeaponController : public engine::Object,
                             public engine::IInitializable,
                             public engine::IDisposable,
                             public engine::ITickable {
 public:
  void Initialize() override {}
  void Dispose() override {}

  /// `sqrDistance` is from the player's feet to the point that was hit.
  virtual bool CanUse(const engine::RaycastHit& hit, float sqrDistance) const = 0;
  virtual void Activate(const engine::RaycastHit& hit, const engine::Ray& ray) = 0;
  virtual void Deactivate() = 0;
  virtual void ShowUpgradeVFX() = 0;

  /// The layers that a touch can land on.
  static engine::LayerMask TouchLayers() {
    return engine::LayerMask::Of({"NPC", "LevelItem", "Bullet", "ArmorRagdoll", "Environment"});
  }

  /// After each hit of the drill.
  engine::Event<IHit*> OnTouchHittedObject;
  /// When the claw has touched something, whether or not that let itself be grabbed.
  engine::Event<IHookedObject*> OnTouchHookedObject;
};

}  // namespace gameplay
