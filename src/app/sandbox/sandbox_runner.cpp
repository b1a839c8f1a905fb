/*
 * Steers a character in circles around a node, and lets it be knocked over for a while. Topple
 * makes the ragdoll limp and sets the time to rise; OnFrame revives it from then on, and moves it
 * only while the ragdoll is back under animation.
 */
#include "app/sandbox/sandbox_runner.h"

#include "engine/animation/animator.h"
#include "engine/physics/active_ragdoll.h"
#include "engine/physics/character_mover.h"
#include "engine/physics/rigidbody.h"

namespace app {

using engine::ActiveRagdoll;
using engine::Time;
using engine::Vec3;

void SandboxRunner::Describe(engine::Fields& fields) {
  fields("around", around);
  fields("radius", radius);
  fields("speed", speed);
  fields("turnSpeed", turnSpeed);
  fields("downSeconds", downSeconds);
}

void SandboxRunner::OnWake() {
  mover = GetNode()->Get<engine::CharacterMover>();
  animator = GetNode()->GetInChildren<engine::Animator>();
  ragdoll = GetNode()->GetInChildren<ActiveRagdoll>();
}

void SandboxRunner::Topple(Vec3 velocity) {
  ragdoll->SetAlive(false);
  ragdoll->Limbs().front()->AddForce(velocity, engine::ForceMode::VelocityChange);
  // Another topple while down starts the wait again.
  getUpTime = Time::Now() + downSeconds;
}

void SandboxRunner::OnFrame() {
  if (Time::Now() >= getUpTime) ragdoll->SetAlive(true);
  const bool running = around && ragdoll->GetState() == ActiveRagdoll::State::Animated;
  animator->SetBool("IsRunning", running);
  if (!running) return;

  engine::Node& node = *GetNode();
  node.SetRotation(engine::RotateTowards(node.Rotation(), engine::LookRotation(Heading()), turnSpeed * Time::Delta()));
  // The sign of speed only picks the way round, in Heading, so the pace takes its size.
  mover->SimpleMove(node.Forward() * std::abs(speed));
}

Vec3 SandboxRunner::Heading() const {
  const Vec3 outwards = engine::ProjectOnPlane(GetNode()->Position() - around->Position(), engine::kUp);
  const Vec3 along = glm::cross(engine::kUp, engine::Normalized(outwards)) * glm::sign(speed);
  // Adds a pull back to the circle: with radius 5 and a distance of 6, the inward part is 1, as
  // long as the tangent, so the heading turns 45 degrees inwards.
  return along + engine::Normalized(outwards) * (radius - glm::length(outwards));
}

}  // namespace app
