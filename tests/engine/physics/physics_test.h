/*
 * Gives the physics tests a fixture that spawns nodes from JSON snippets and steps the engine, a
 * component that logs touches, and a matcher for positions.
 */
#pragma once

#include <fmt/format.h>

#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "support/engine_test.h"

namespace engine {

/// Writes down the names of what its node touches.
class TouchLog : public Component, public ICollisionListener, public ITriggerListener {
 public:
  void OnCollisionEnter(const Collision& collision) override {
    collisions.push_back(collision);
    Note("hit ", *collision.other);
  }
  void OnCollisionExit(const Collision& collision) override { Note("left ", *collision.other); }
  void OnTriggerEnter(Collider& other) override { Note("in ", other); }
  void OnTriggerExit(Collider& other) override { Note("out ", other); }

  std::vector<std::string> lines;
  // Holds one entry for each "hit" line, in the same order; exits and triggers add none.
  std::vector<Collision> collisions;
  std::function<void(Collider& other)> react;

 private:
  // The line is written before react runs, so it is kept even if react throws.
  void Note(const std::string& what, Collider& other) {
    lines.push_back(what + other.GetNode()->name);
    if (react) react(other);
  }
};

MATCHER_P2(IsNear, expected, tolerance, fmt::format("is near {} {} {}", expected.x, expected.y, expected.z)) {
  *result_listener << fmt::format("is {} {} {}", arg.x, arg.y, arg.z);
  return glm::distance(arg, expected) <= tolerance;
}

class PhysicsTest : public testing_support::EngineTest {
 protected:
  // Doubled braces come out as single ones, so components lands inside its own JSON object.
  // Further fields of the node, such as "layer", go in more, and the comma before it is written
  // only when it is not empty, as a trailing comma would not be valid JSON.
  Node* Make(const std::string& name, Vec3 at, const std::string& components, const std::string& more = "") {
    return Spawn(fmt::format(R"({{"name": "{}", "position": [{}, {}, {}], "components": {{{}}} {} {}}})", name, at.x,
                             at.y, at.z, components, more.empty() ? "" : ",", more));
  }

  /// Its top is at height 0.
  Node* MakeFloor() { return Make("Floor", {0, -0.1f, 0}, R"("BoxCollider": {"size": [60, 0.2, 60]})"); }

  Rigidbody* MakeCrate(Vec3 at, const std::string& name = "Crate") {
    return Make(name, at, R"("BoxCollider": {"size": 0.5}, "Rigidbody": {"mass": 2})")->Get<Rigidbody>();
  }

  /// Frames of exactly one fixed step.
  void StepFixed(int steps = 1) { Step(steps, Time::kFixedDelta); }
};

}  // namespace engine
