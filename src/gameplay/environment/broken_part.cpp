#include "gameplay/environment/broken_part.h"

#include "engine/physics/collider.h"
#include "engine/render/renderer.h"

namespace gameplay {

void BrokenPart::Describe(engine::Fields& fields) {
  fields("targetRenderer", targetRenderer);
  fields("targetRigidbody", targetRigidbody);
  fields("targetCollider", targetCollider);
  fields("hideAfterDestroy", hideAfterDestroy);
  fields("hideDelay", hideDelay);
  fields("useAdditionalForce", useAdditionalForce);
  fields("additionalForce", additionalForce);
}

void BrokenPart::OnStart() { targetRenderer->SetEnabled(true); }

void BrokenPart::AddExplosionForce(float force, engine::Vec3 position, float radius) {
  Loosen();
  targetRigidbody->AddExplosionForce(force, position, radius);
  Destroy();
}

void BrokenPart::AddForce(engine::Vec3 force, engine::ForceMode mode) {
  Loosen();
  targetRigidbody->AddForce(useAdditionalForce ? force + additionalForce : force, mode);
  Destroy();
}

void BrokenPart::Destroy() {
  if (hideAfterDestroy) Start(Hide());
}

void BrokenPart::Loosen() {
  targetRigidbody->SetKinematic(false);
  targetRigidbody->SetUseGravity(true);
  // A piece of more than one box, such as a dented door, has its further boxes beside the collider it names.
  for (engine::Collider* collider : targetCollider->GetNode()->GetAll<engine::Collider>()) collider->SetEnabled(true);
}

engine::Task BrokenPart::Hide() {
  co_await engine::RealSeconds(hideDelay);
  if (targetRenderer) targetRenderer->SetEnabled(false);
  if (targetCollider) {
    for (engine::Collider* collider : targetCollider->GetNode()->GetAll<engine::Collider>())
      collider->SetEnabled(false);
  }
  // Without its collider the body would fall for ever. This also removes any hit zone that rode on the piece.
  GetNode()->SetActive(false);
}

void Scatter(const BrokenParts& parts, float force, engine::Vec3 position, float radius) {
  for (const auto& part : parts) part->AddExplosionForce(force, position, radius);
}

}  // namespace gameplay
