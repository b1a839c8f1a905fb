/*
 * Ties a collider to the simulation through a fixture that exists only while the collider is on,
 * so a null fixture means switched off. Changes of fields, parent or layer are passed on to it;
 * without one they need no action, since OnEnable makes a new fixture. Bounds and closest point
 * are then worked out from the fields and the node.
 */
#include "engine/physics/collider.h"

#include "engine/physics/internal/actor.h"
#include "engine/physics/internal/fixture.h"
#include "engine/physics/rigidbody.h"

namespace engine {

using internal::Fixture;
using internal::Shape;

// Both are defined here because the unique_ptr needs Fixture to be a complete type to delete it.
Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::Describe(Fields& fields) {
  fields("center", center);
  fields("isTrigger", isTrigger);
  fields("friction", friction);
  fields("bounce", bounce);
}

void Collider::OnEnable() { fixture = std::make_unique<Fixture>(*this); }

void Collider::OnDisable() { fixture.reset(); }

void Collider::OnFieldsChanged() {
  if (fixture) fixture->Reshape();
}

void Collider::OnParentChanged() { Regroup(); }

void Collider::OnLayerChanged() { Regroup(); }

void Collider::Regroup() {
  if (fixture) fixture->MarkForRegrouping();
}

Rigidbody* Collider::AttachedBody() const {
  for (const Node* node = GetNode(); node; node = node->Parent()) {
    Rigidbody* body = node->Get<Rigidbody>();
    // A body that is off is passed over, and the search goes on above it.
    if (body && body->IsActiveAndEnabled()) return body;
  }
  return nullptr;
}

Bounds Collider::WorldBounds() const {
  return fixture ? fixture->GetBounds() : Fixture::ShapeOf(*this).BoundsAt(Fixture::PoseOf(*this));
}

Vec3 Collider::ClosestPoint(Vec3 point) const {
  const Shape shape = fixture ? fixture->GetShape() : Fixture::ShapeOf(*this);
  const internal::Pose pose = Fixture::PoseOf(*this);
  const Bounds bounds = shape.BoundsAt(pose);
  // No point of the shape is farther from the centre than half the diagonal, so this reach is
  // enough. For a unit box centred 10 away it is about 11.73.
  const float reach = glm::distance(point, bounds.Center()) + glm::length(bounds.Size());
  const auto nearest = shape.Nearest(pose, Shape::Sphere(0), {point, {}}, reach);
  return nearest && nearest->distance > 0 ? nearest->point : point;
}

void BoxCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields("size", size);
}

Shape BoxCollider::MakeShape(Vec3 scale) const { return Shape::Box(glm::abs(size) * scale / 2.0f); }

void SphereCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields("radius", radius);
}

Shape SphereCollider::MakeShape(Vec3 scale) const {
  return Shape::Sphere(std::max(radius * std::max({scale.x, scale.y, scale.z}), Shape::kLeastSize));
}

void CapsuleCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields("radius", radius);
  fields("height", height);
  fields("axis", axis);
}

Shape CapsuleCollider::MakeShape(Vec3 scale) const {
  // The clamp keeps an odd field value from indexing outside the scale. For Y, a scale of (2, 3,
  // 1) doubles the radius, by the larger of z and x, and triples the height.
  const int along = std::clamp(static_cast<int>(axis), 0, 2);
  const float across = std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
  return Shape::Capsule(radius * across, height * scale[along], along);
}

}  // namespace engine
