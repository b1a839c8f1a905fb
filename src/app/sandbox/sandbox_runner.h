#pragma once

#include "engine/scene/component.h"

namespace engine {
class ActiveRagdoll;
class Animator;
class CharacterMover;
}  // namespace engine

namespace app {

/// A figure that runs rings round a node for as long as it is on its feet.
class SandboxRunner : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  /// Throws it limp at that velocity. It gets up by itself.
  void Topple(engine::Vec3 velocity);

 private:
  void OnWake() override;
  void OnFrame() override;
  engine::Vec3 Heading() const;

  engine::Ref<engine::Node> around;
  float radius = 2;
  /// Metres a second; negative runs the other way round.
  float speed = 2;
  float turnSpeed = 360;
  float downSeconds = 1.5f;

  engine::Ref<engine::CharacterMover> mover;
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::ActiveRagdoll> ragdoll;
  float getUpTime = 0;
};

}  // namespace app
