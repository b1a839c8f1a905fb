/*
 * Holds what hookable props share: lining up with the hook, switching the collider it finds, dying
 * and being launched.
 */
#include "gameplay/environment/base_hooked_entity.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "gameplay/hitboxes/connecting_points.h"

namespace gameplay {

void BaseHookedEntity::Describe(engine::Fields& fields) {
  fields("hookedCollider", hookedCollider);
  fields("connectingPoints", connectingPoints);
}

void BaseHookedEntity::AddOffset(engine::Node* hookConnectionPoint) {
  // Without connecting points the prop's own origin is moved onto the hook point: from (1, 0, 0)
  // to a point at (3, 0, 0) the offset is (2, 0, 0).
  const engine::Vec3 offset = connectingPoints ? connectingPoints->GetOffsetTo(*hookConnectionPoint)
                                               : hookConnectionPoint->Position() - GetNode()->Position();
  GetNode()->SetPosition(GetNode()->Position() + offset);
}

void BaseHookedEntity::SetInteractable(bool status, bool destroy) {
  if (!hookedCollider) return;
  hookedCollider->SetEnabled(status);
  if (destroy) hookedCollider->DestroyComponent();
}

void BaseHookedEntity::Die() {
  SetInteractable(false);
  OnDie.Raise();
}

void BaseHookedEntity::Launch(engine::Rigidbody& body, engine::Vec3 destination, float impulse) {
  // Only the direction to the destination counts, not the distance. An impulse of 20 adds 5 metres
  // per second to a body of 4 kilograms.
  body.AddForce(engine::Normalized(destination - body.GetNode()->Position()) * impulse, engine::ForceMode::Impulse);
}

}  // namespace gameplay
