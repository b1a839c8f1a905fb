#pragma once

#include <vector>

#include "engine/physics/rigidbody.h"

namespace engine {
class Collider;
class Renderer;
}  // namespace engine

namespace gameplay {

/// One piece of debris. It waits, kinematic and without collision, until it is flung; from then on it is loose. Every
/// collider on the node of `targetCollider` is switched with it, so that a piece can be shaped by several.
class BrokenPart : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  void AddExplosionForce(float force, engine::Vec3 position, float radius);
  void AddForce(engine::Vec3 force, engine::ForceMode mode);
  /// Starts the countdown to vanishing, for a piece that is meant to.
  void Destroy();

 private:
  void OnStart() override;
  void Loosen();
  engine::Task Hide();

  engine::Ref<engine::Renderer> targetRenderer;
  engine::Ref<engine::Rigidbody> targetRigidbody;
  engine::Ref<engine::Collider> targetCollider;
  bool hideAfterDestroy = false;
  /// In real seconds.
  float hideDelay = 2;
  bool useAdditionalForce = false;
  /// In world space; only `AddForce` adds it.
  engine::Vec3 additionalForce;
};

using BrokenParts = std::vector<engine::Ref<BrokenPart>>;

/// Blows every piece away from `position`.
void Scatter(const BrokenParts& parts, float force, engine::Vec3 position, float radius);

}  // namespace gameplay
