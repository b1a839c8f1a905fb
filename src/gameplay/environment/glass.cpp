/*
 * Swaps an intact pane for its pieces when an accepted collider enters, and does so once for each
 * waking.
 */
#include "gameplay/environment/glass.h"

#include "engine/render/renderer.h"

namespace gameplay {

void Glass::Describe(engine::Fields& fields) {
  fields("targetCollider", targetCollider);
  fields("targetRenderer", targetRenderer);
  fields("brokenRoot", brokenRoot);
  fields("brokenParts", brokenParts);
  fields("explosionForce", explosionForce);
  fields("explosionRadius", explosionRadius);
}

void Glass::OnTriggerEnter(engine::Collider& other) {
  const engine::Node& intruder = *other.GetNode();
  if (isAlive && intruder.tag != "Wall" && intruder.tag != "Floor") Shatter(intruder.Position());
}

void Glass::Shatter(engine::Vec3 position) {
  // Cleared first, so a second intruder cannot shatter the pane again.
  isAlive = false;
  targetCollider->SetEnabled(false);
  targetRenderer->SetEnabled(false);
  brokenRoot->SetActive(true);
  // The burst is centred on the intruder, so pieces fly away from it.
  Scatter(brokenParts, explosionForce, position, explosionRadius);
}

}  // namespace gameplay
