/*
 * Moves an upright figure without the solver. SimpleMove turns the level step aside from other
 * movers, pushes it out of walls stride by stride, and then lets a ray downwards set the height.
 * Descend comes last because it must look for ground under the place where Slide has ended. Fall
 * speed and the grounded flag carry over from one call to the next.
 */
#include "engine/physics/character_mover.h"

#include "engine/core/global.h"
#include "engine/physics/internal/fixture.h"
#include "engine/physics/internal/simulation.h"

namespace engine {
namespace {

using internal::Fixture;
using internal::Simulation;

/// The share of its step that a mover gives up to keep out of others. Below 1, so a crowd never stops it for good.
constexpr float kGiveWay = 0.8f;
/// A surface whose normal is less level than this is floor or ceiling, not wall.
constexpr float kLeastWallSlope = 0.3f;
constexpr float kMaxFallSpeed = 50;

Vec3 Level(Vec3 v) { return {v.x, 0, v.z}; }

// One factor for radius, height and step height alike, whereas the collider's own shape scales its
// axes apart. It is absolute, so a mirrored node gives no negative lengths.
float ScaleOf(const Component& component) { return std::abs(component.GetNode()->WorldScale().y); }

}  // namespace

CharacterMover::CharacterMover() {
  radius = 0.3f;
  height = 1.8f;
  center = kUp * (height / 2);
}

void CharacterMover::Describe(Fields& fields) {
  CapsuleCollider::Describe(fields);
  fields("stepHeight", stepHeight);
}

void CharacterMover::OnEnable() {
  CapsuleCollider::OnEnable();
  fallSpeed = 0;
}

void CharacterMover::SimpleMove(Vec3 velocity) {
  if (!IsActiveAndEnabled()) return;
  const float seconds = Time::Delta();
  const Vec3 start = GetNode()->Position();
  const Vec3 step = Level(velocity) * seconds;
  const Vec3 feet = step == Vec3() ? start : Slide(start, AvoidOthers(start, step));
  fallSpeed = std::min(fallSpeed - Global<Simulation>().gravity.y * seconds, kMaxFallSpeed);
  const Vec3 end = Descend(feet, fallSpeed * seconds);
  if (LengthSquared(end - start) > 1e-10f) GetNode()->SetPosition(end);
}

Vec3 CharacterMover::AvoidOthers(Vec3 feet, Vec3 step) const {
  const float scale = ScaleOf(*this);
  const Vec3 middle = feet + step + kUp * (height * scale / 2);
  Vec3 push;
  for (Fixture* other : Global<Simulation>().Movers()) {
    const Vec3 apart = middle - other->GetPose().position;
    const float room = radius * scale + other->GetShape().Thickness();
    if (LengthSquared(Level(apart)) >= room * room || std::abs(apart.y) > height * scale) continue;
    if (&other->collider == this) continue;
    // The sideways part gets it round one who stands dead ahead.
    const Vec3 away = Normalized(Level(apart)) + glm::cross(kUp, Normalized(step)) * 0.2f;
    push += away * (room - glm::length(Level(apart)));
  }
  // A step of 0.1 has its push cut to 0.08, so at least 0.02 of headway is left in the thick of a
  // crowd.
  return step + ClampLength(push, glm::length(step) * kGiveWay);
}

Vec3 CharacterMover::Slide(Vec3 feet, Vec3 step) const {
  const float scale = ScaleOf(*this);
  // The trunk leaves out the lowest stepHeight, so that low ledges are left to Descend. By default
  // it spans 0.3 to 1.8 above the feet, with its middle at 1.05.
  const auto trunk = internal::Shape::Capsule(radius * scale, (height - stepHeight) * scale, 1);
  const Vec3 toMiddle = kUp * ((height + stepHeight) * scale / 2);
  Simulation& simulation = Global<Simulation>();
  const LayerMask layers = simulation.LayersMeeting(GetNode()->Layer());

  // No stride is so long that the middle could get past a thin wall.
  const int strides = static_cast<int>(glm::length(step) / (trunk.Thickness() * 0.8f)) + 1;
  for (int i = 0; i < strides; ++i) {
    feet += step / static_cast<float>(strides);
    const Bounds region = trunk.BoundsAt({feet + toMiddle, {}});
    for (Fixture* wall : simulation.Scenery()) {
      if (!layers.Contains(wall->layer) || !internal::Overlap(wall->GetBounds(), region)) continue;
      if (wall->collider.GetNode()->IsWithin(GetNode())) continue;
      const auto touch = wall->GetShape().Nearest(wall->GetPose(), trunk, {feet + toMiddle, {}});
      const float slope = touch ? glm::length(Level(touch->normal)) : 0;
      // The distance is negative inside a wall, hence the minus. Dividing by the slope lets a
      // level move clear the whole depth: at slope 0.6 and depth 0.03 it moves 0.05, of which 0.03
      // counts along the normal.
      if (slope > kLeastWallSlope) feet -= Level(touch->normal) * (touch->distance / (slope * slope));
    }
  }
  return feet;
}

Vec3 CharacterMover::Descend(Vec3 feet, float drop) {
  const float scale = ScaleOf(*this);
  const float above = (stepHeight + radius / 2) * scale;
  // This still reads the flag of the previous move. A walker looks a full step height down and so
  // keeps to stairs; one in the air looks only as far as it falls, or it would snap down early.
  const float below = grounded ? std::max(drop, stepHeight * scale) : drop;
  Simulation& simulation = Global<Simulation>();
  const auto ground = simulation.RaycastScenery({feet + kUp * above, -kUp}, above + below,
                                                simulation.LayersMeeting(GetNode()->Layer()));
  grounded = ground.has_value();
  if (!grounded) return feet - kUp * drop;
  fallSpeed = 0;
  return {feet.x, ground->point.y, feet.z};
}

}  // namespace engine
