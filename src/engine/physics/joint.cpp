/*
 * Records the pose at rest and keeps an internal Link for as long as the joint is enabled. Connect
 * stores that pose relative to the other body, or to the world, and a change of fields while
 * enabled replaces the link.
 */
#include "engine/physics/joint.h"

#include "engine/assets/json.h"
#include "engine/physics/internal/link.h"
#include "engine/physics/rigidbody.h"

namespace engine {

Joint::Joint() = default;
Joint::~Joint() = default;

void Joint::Describe(Fields& fields) {
  fields("connectedBody", connectedBody);
  fields("anchor", anchor);
  fields("minAngles", minAngles);
  fields("maxAngles", maxAngles);
  fields("axisOrder", axisOrder);
  fields("neutral", neutral);
  fields("friction", friction);
}

void Joint::OnContentRead() {
  if (glm::any(glm::greaterThan(minAngles, maxAngles))) throw ContentError("a joint's minAngles exceed its maxAngles");
}

void Joint::OnWake() { Connect(connectedBody); }

void Joint::OnEnable() { link = std::make_unique<internal::Link>(*this); }

void Joint::OnDisable() { link.reset(); }

void Joint::OnFieldsChanged() {
  if (link) OnEnable();
}

void Joint::Connect(Rigidbody* other) {
  connectedBody = other;
  pinnedToWorld = !other;
  restAnchor = GetNode()->TransformPoint(anchor);
  restRotation = GetNode()->Rotation();
  // With the other body at (0, 1, 0), unturned and unscaled, a world anchor of (0, 3, 0) is stored
  // as (0, 2, 0).
  if (other) {
    restAnchor = other->GetNode()->InverseTransformPoint(restAnchor);
    restRotation = glm::conjugate(other->GetNode()->Rotation()) * restRotation;
  }
  OnFieldsChanged();
}

}  // namespace engine
