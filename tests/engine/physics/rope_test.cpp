#include "engine/physics/rope.h"

#include "engine/render/mesh_renderer.h"
#include "engine/tween/tweens.h"
#include "physics_test.h"
#include "support/rope_shape.h"

namespace engine {
namespace {

class RopeTest : public PhysicsTest {
 protected:
  void SetUp() override {
    PhysicsTest::SetUp();
    rope = Make("Rope", {0, 5, 0}, R"("Rope": {"start": ".", "end": "Claw"}, "RopeCursor": {}, "MeshRenderer": {})",
                R"("children": [{"name": "Claw", "position": [0, 0, 2]}])")
               ->Get<Rope>();
    cursor = rope->GetNode()->Get<RopeCursor>();
  }

  float Measured() const {
    float total = 0;
    for (std::size_t i = 1; i < rope->Points().size(); ++i)
      total += glm::distance(rope->Points()[i - 1], rope->Points()[i]);
    return total;
  }

  /// How far the rope turns along its length, in degrees: a smooth sag turns a little, a zig-zag a lot.
  float Turning() const {
    float total = 0;
    const auto points = rope->Points();
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
      const Vec3 in = points[i] - points[i - 1];
      const Vec3 out = points[i + 1] - points[i];
      if (glm::length(in) < 1e-4f || glm::length(out) < 1e-4f) continue;
      total += std::acos(std::clamp(glm::dot(Normalized(in), Normalized(out)), -1.f, 1.f)) / kDegToRad;
    }
    return total;
  }

  Rope* rope = nullptr;
  RopeCursor* cursor = nullptr;
};

TEST_F(RopeTest, HangsAtTheLengthOfItsCursorAndIsDrawnAsATubeFacingOutwards) {
  cursor->ChangeLength(4);
  StepSeconds(4);
  EXPECT_NEAR(Measured(), 4, 0.15f);
  const Bounds drawn = rope->GetNode()->Get<MeshRenderer>()->WorldBounds();
  EXPECT_NEAR(drawn.min.y, 3.4f, 0.15f);
  EXPECT_NEAR(drawn.Size().x, 2 * rope->radius, 0.01f);

  const Mesh& tube = *rope->GetNode()->Get<MeshRenderer>()->SharedMesh();
  const auto corner = [&](int i) { return tube.vertices[tube.submeshes[0][i]]; };
  EXPECT_GT(glm::dot(glm::cross(corner(1) - corner(0), corner(2) - corner(0)), tube.normals[0]), 0);
}

TEST_F(RopeTest, FollowsAClawOutAndBackWithoutWhipping) {
  for (int frame = 0; frame < 40; ++frame) {
    const float reach = std::max(0.1f, 20 - std::abs(frame - 10) * 2.0f);
    rope->end->SetLocalPosition({0, 0, reach});
    cursor->ChangeLength(std::max(0.25f, reach * 0.95f));
    Step();
    EXPECT_LT(Measured(), std::max(0.25f, reach) * 1.3f) << frame;
    EXPECT_THAT(rope->Points().back(), IsNear(rope->end->Position(), 1e-3f));
  }
}

TEST_F(RopeTest, PaysOutAsOneSmoothCurve) {
  // A claw flies out at 30 m/s, drawn 30 times a second, while the reel keeps the rope a little shorter than the span,
  // and the hand that holds the other end moves along as well.
  for (int frame = 0; frame < 14; ++frame) {
    const float reach = 0.3f + frame * 1.0f;
    rope->end->SetLocalPosition({0.02f * frame, 0.01f * frame, reach});
    rope->GetNode()->SetPosition({-0.01f * frame, 5 + 0.01f * frame, 0});
    cursor->ChangeLength(reach * 0.95f);
    Step(1, 1.0f / 30);
    // A zig-zag turns through hundreds of degrees; a sag that dips most near its ends, through 30 to 70.
    EXPECT_LT(Turning(), 90) << frame;
  }
}

TEST_F(RopeTest, LiesInOneBowWhileAClawFliesOutAndBack) {
  // As the hook fires: the rope hangs slack from the hand, the claw flies out and home in fixed steps while the hand
  // reaches out and up, and the reel keeps the rope a little shorter than the span between the ends where they are
  // drawn. A claw that moves in fixed steps is drawn part of a step behind where the frame's callbacks see it.
  Node& hand = *rope->GetNode();
  Node& claw = *rope->end;
  claw.SetLocalPosition({0.01f, 0.03f, 0.03f});
  cursor->ChangeLength(0.25f);
  StepSeconds(1);
  const auto span = [&] { return glm::distance(hand.Position(), claw.Position()); };
  const Subscription reel = Engine::On(Phase::LateTick).Add(rope, [&] { cursor->ChangeLength(0.95f * span()); });
  const auto watch = [&](const Tween& flight) {
    for (int frame = 0; flight.IsActive(); ++frame) {
      Step();
      if (span() > 0.5f) EXPECT_EQ(testing_support::RopeShape(rope->Points()).Fault(rope->length), "") << frame;
    }
  };
  const Vec3 home = claw.LocalPosition();
  tween::Move(rope, &hand, hand.Position() + Vec3(-0.5f, 0.25f, 0.6f), 0.5f);
  watch(tween::Move(rope, &claw, claw.Position() + Normalized(Vec3(0.1f, 0.2f, 1)) * 8.0f, 36)
            .AtSpeed()
            .Eased(Ease::Linear)
            .InFixedSteps());
  watch(tween::MoveLocal(rope, &claw, home, 26).AtSpeed().Eased(Ease::Linear).InFixedSteps());
}

}  // namespace
}  // namespace engine
