/*
 * Places the node over a target by searching afresh on each step: an overlap sphere round the main
 * camera gives the candidates, and filters for life, name and view leave the one with the least
 * depth. Enabling jumps the whole way, and late frames then cover a share of what remains.
 */
#include "flow/screens/hud/hint_spot.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "gameplay/hitboxes/hit.h"

namespace flow {

void HintSpot::Describe(engine::Fields& fields) {
  fields("layers", layers);
  fields("parts", parts);
  fields("range", range);
  fields("lag", lag);
}

// The share depends on elapsed time, not on the frame count: with a lag of 0.08, a frame of 0.08 s
// covers 1 - 1/e, about 0.63. Zero lag snaps and avoids the division. Unscaled time keeps the hand
// moving while the game is paused.
void HintSpot::OnLateFrame() { Follow(lag > 0 ? 1 - std::exp(-engine::Time::UnscaledDelta() / lag) : 1); }

void HintSpot::Follow(float share) {
  const engine::Camera* camera = engine::Camera::Main();
  const auto target = camera ? FindTarget(*camera) : std::nullopt;
  if (!target) return;
  const engine::Vec3 position = GetNode()->Position();
  GetNode()->SetPosition(glm::mix(position, engine::Vec3(*target, position.z), share));
}

std::optional<engine::Vec2> HintSpot::FindTarget(const engine::Camera& camera) const {
  const engine::Rect view{{}, camera.PixelSize()};
  std::optional<engine::Vec3> nearest;
  for (const auto& collider : engine::Physics::OverlapSphere(camera.GetNode()->Position(), range, layers)) {
    const engine::Node& node = *collider->GetNode();
    const auto* hittable = node.Get<gameplay::IHit>();
    if (!hittable || !hittable->Alive() || (!parts.empty() && std::ranges::count(parts, node.name) == 0)) continue;
    const engine::Vec3 seen = camera.WorldToScreenPoint(collider->WorldBounds().Center());
    // A point behind the camera has a negative depth and could still project into the view, so
    // depth is tested first.
    if (seen.z > 0 && view.Contains(seen) && (!nearest || seen.z < nearest->z)) nearest = seen;
  }
  return nearest;
}

}  // namespace flow
