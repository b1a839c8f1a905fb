#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace engine {

class Rigidbody;

namespace internal {
class Fixture;
class Shape;
}  // namespace internal

/// A shape on a node, which it follows in pose and scale. It belongs to the nearest `Rigidbody` on its node or above;
/// without one it is scenery, which nothing can push. `SetEnabled` switches it on and off.
///
/// After changing a field of a collider that is on, call `OnFieldsChanged`.
class Collider : public Component {
 public:
  Collider();
  ~Collider() override;
  void Describe(Fields& fields) override;
  void OnFieldsChanged() override;
  int WakeOrder() const override { return kEngineOrder; }

  Rigidbody* AttachedBody() const;
  Bounds WorldBounds() const;
  /// The point of the shape nearest to `point`: `point` itself when that is inside. It works while switched off too.
  Vec3 ClosestPoint(Vec3 point) const;

  Vec3 center;
  /// A trigger stops nothing and reports what enters it.
  bool isTrigger = false;
  /// Two touching colliders multiply their frictions, and their bounces.
  float friction = 0.8f;
  float bounce = 0.3f;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnParentChanged() override;
  void OnLayerChanged() override;

 private:
  friend class Rigidbody;
  friend class internal::Fixture;

  void Regroup();
  virtual internal::Shape MakeShape(Vec3 scale) const = 0;

  std::unique_ptr<internal::Fixture> fixture;
};

class BoxCollider : public Collider {
 public:
  void Describe(Fields& fields) override;

  Vec3 size{1};

 private:
  internal::Shape MakeShape(Vec3 scale) const override;
};

/// Under an uneven scale it stays round and takes the largest factor.
class SphereCollider : public Collider {
 public:
  void Describe(Fields& fields) override;

  float radius = 0.5f;

 private:
  internal::Shape MakeShape(Vec3 scale) const override;
};

class CapsuleCollider : public Collider {
 public:
  enum class Axis { X, Y, Z };

  void Describe(Fields& fields) override;

  float radius = 0.5f;
  /// From tip to tip.
  float height = 2;
  Axis axis = Axis::Y;

 private:
  internal::Shape MakeShape(Vec3 scale) const override;
};

}  // namespace engine
