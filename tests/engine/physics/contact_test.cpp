/*
 * Checks which touches the physics reports to listeners, how often and in what order. Scenes are
 * built from JSON components, a TouchLog on one or both sides writes each event down as a line,
 * and the tests compare those lines after stepping. Many of the bodies are kinematic, so the tests
 * place them by hand between fixed steps. Solid pairs give "hit" and "left", while a trigger on
 * either side gives "in" and "out".
 */
#include "physics_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kKinematicBall = R"("SphereCollider": {"radius": 0.15}, "Rigidbody": {"isKinematic": true})";
constexpr const char* kClaw = R"("BoxCollider": {"size": 0.2, "isTrigger": true}, "Rigidbody": {"isKinematic": true})";

class ContactTest : public PhysicsTest {
 protected:
  // The steps before let the world take in the node where it starts, and those after let the last
  // exits be reported. In between it moves once per fixed step, so the physics meets a steady
  // flight and not one jump.
  void Fly(Node* node, Vec3 velocity, int steps) {
    StepFixed(2);
    for (int i = 0; i < steps; ++i, StepFixed()) node->SetPosition(node->Position() + velocity * Time::kFixedDelta);
    StepFixed(3);
  }
};

TEST_F(ContactTest, BothSidesHearOfALandingOnceWithItsPointAndImpulse) {
  auto* floor = MakeFloor()->Add<TouchLog>();
  Node* ball = Make("Ball", {2, 0.3f, 3}, R"("SphereCollider": {"radius": 0.25, "bounce": 0},
                                             "Rigidbody": {"mass": 2})");
  auto* log = ball->Add<TouchLog>();
  ball->Get<Rigidbody>()->SetVelocity({0, -5, 0});
  StepSeconds(4);

  ASSERT_THAT(log->lines, ElementsAre("hit Floor"));
  ASSERT_THAT(floor->lines, ElementsAre("hit Ball"));
  EXPECT_THAT(log->collisions[0].contacts.at(0).point, IsNear(Vec3(2, 0, 3), 0.07f));
  EXPECT_THAT(log->collisions[0].contacts[0].normal, IsNear(kUp, 0.01f));
  // Stopping a mass of 2 at speed 5 takes an impulse of 10; gravity during the fall and the
  // contact adds a little, hence 11 with some tolerance.
  EXPECT_THAT(log->collisions[0].impulse, IsNear(kUp * 11.0f, 1.5f));
  EXPECT_EQ(floor->collisions[0].impulse, -log->collisions[0].impulse);

  ball->Get<Rigidbody>()->SetVelocity({0, 5, 0});
  Step(4);
  EXPECT_EQ(log->lines.back(), "left Floor");
}

TEST_F(ContactTest, KinematicBodiesMeetEachOtherAndSceneryButSceneryIgnoresTriggers) {
  Make("Other", {0, 0, 1}, kKinematicBall);
  Make("Wall", {0, 0, 2}, R"("BoxCollider": {"size": [4, 4, 0.1]})");
  auto* zone =
      Make("Zone", {0, 0, 2.5f}, R"("BoxCollider": {"size": [1, 1, 1.2], "isTrigger": true})")->Add<TouchLog>();
  Node* bullet = Make("Bullet", {}, kKinematicBall);
  auto* log = bullet->Add<TouchLog>();
  Fly(bullet, {0, 0, 4}, 50);
  EXPECT_THAT(log->lines,
              testing::UnorderedElementsAre("hit Other", "left Other", "hit Wall", "left Wall", "in Zone", "out Zone"));
  // The zone spans z from 1.9 to 3.1 and so overlaps the wall at 2, yet neither has a Rigidbody
  // and the zone hears of the bullet alone.
  EXPECT_THAT(zone->lines, ElementsAre("in Bullet", "out Bullet"));
}

TEST_F(ContactTest, AClawAtSixtyMetresASecondTouchesEveryForearmNearestFirst) {
  constexpr const char* kForearm =
      R"("CapsuleCollider": {"radius": 0.04, "height": 0.4, "axis": "X"}, "Rigidbody": {"isKinematic": true})";
  Make("Far", {0, 0, 3.3f}, kForearm);
  Make("Near", {0, 0.1f, 2.7f}, kForearm);
  // The claw reaches 0.1 from its path and a forearm 0.04 from its axis, so at height 0.2 this one
  // is missed by 0.06, while the one at 0.1 is touched.
  Make("Beside", {0, 0.2f, 3}, kForearm);
  Node* claw = Make("Claw", {}, kClaw);
  auto* log = claw->Add<TouchLog>();
  Fly(claw, {0, 0, 60}, 5);
  // Far is made before Near, so this order has to come from the claw's path and not from the order
  // of creation.
  EXPECT_THAT(log->lines, ElementsAre("in Near", "in Far", "out Far", "out Near"));

  log->lines.clear();
  claw->SetPosition({0, 0, -20});
  StepFixed(3);
  EXPECT_THAT(log->lines, IsEmpty()) << "a jump is not a flight";
}

TEST_F(ContactTest, TheLayerMatrixAndDetectionFlagHoldAndCanChange) {
  WriteContent("configs/physics.json", R"({"$type": "PhysicsSettings", "ignoredLayers": {"Bullet": ["Default"]}})");
  StartEngine();
  auto* zone = Make("Zone", {}, kClaw)->Add<TouchLog>();
  Node* bullet = Make("Bullet", {}, kKinematicBall, R"("layer": "Bullet")");
  Node* ghost = Make("Ghost", {}, kKinematicBall);
  ghost->Get<Rigidbody>()->SetDetectCollisions(false);
  StepFixed(3);
  EXPECT_THAT(zone->lines, IsEmpty());

  // All three stay at the origin throughout, so only the new layer and the flag can make a touch
  // begin.
  bullet->SetLayer(LayerByName("NPC"));
  ghost->Get<Rigidbody>()->SetDetectCollisions(true);
  StepFixed(3);
  EXPECT_THAT(zone->lines, ElementsAre("in Bullet", "in Ghost"));
}

TEST_F(ContactTest, ListenersMayDestroyAndSwitchOffAnything) {
  Node* zone = Make("Zone", {}, kClaw);
  auto* log = zone->Add<TouchLog>();
  std::vector<Ref<Node>> balls;
  for (const char* name : {"A", "B", "C", "D", "E"}) balls.emplace_back(Make(name, {}, kKinematicBall));
  std::vector<std::string> heard;
  // A is heard first: B is destroyed, C switched off, A destroyed and an error thrown, so the next
  // one heard is D. That call destroys the zone, so E is never reported.
  log->react = [&](Collider& other) {
    heard.push_back(other.GetNode()->name);
    if (heard.size() == 2) return zone->DestroyImmediate();
    balls[1]->DestroyImmediate();
    balls[2]->SetActive(false);
    other.GetNode()->DestroyImmediate();
    throw std::runtime_error("a listener's fault");
  };
  StepFixed(3);
  EXPECT_THAT(heard, ElementsAre("A", "D"));
  EXPECT_THAT(this->log.TakeErrors(), ElementsAre(testing::HasSubstr("a listener's fault")));
}

TEST_F(ContactTest, APooledBodyEntersAgainAndLeavesNoTrailFromWhereItWas) {
  auto* zone = Make("Zone", {}, kClaw)->Add<TouchLog>();
  Node* bullet = Make("Bullet", {}, kKinematicBall);
  for (float z : {0.0f, -1.0f, 1.0f}) {
    StepFixed(2);
    bullet->SetActive(false);
    bullet->SetActive(true);
    bullet->SetPosition({0, 0, z});
  }
  StepFixed(2);
  // One entry is at the start and one at z = 0 after switching off and on. The last move, from -1
  // to 1, leads across the zone, but the bullet was switched off and on just before, so it must
  // not add a third.
  EXPECT_THAT(std::ranges::count(zone->lines, "in Bullet"), 2);
}

// A shield on a hand that has no body of its own, held by a still forearm, with and without a collider of its own.
TEST_F(ContactTest, APartThatMovesAgainstAStillKinematicBodyKeepsItsTouchesAndCarriesWhatItMeets) {
  for (const char* forearm : {R"("Rigidbody": {"isKinematic": true})",
                              R"("SphereCollider": {"radius": 0.1}, "Rigidbody": {"isKinematic": true})"}) {
    SCOPED_TRACE(forearm);
    StartEngine();
    MakeFloor();
    Node* arm = Make("Forearm", {0, 1, 0}, forearm, R"("children": [{"name": "Shield", "position": [0, 0, 1],
      "components": {"BoxCollider": {"size": [1, 0.1, 1]}}}])");
    Node* shield = arm->Find("Shield");
    Rigidbody* crate = MakeCrate({0, 1.4f, 1});
    auto* log = crate->GetNode()->Add<TouchLog>();
    StepSeconds(3);
    ASSERT_THAT(log->lines, ElementsAre("hit Shield"));
    ASSERT_TRUE(crate->IsSleeping());

    // It sways under the crate a little every step, as an animation would move it, and then slides away.
    for (int i = 0; i < 50; ++i, StepFixed()) shield->SetLocalPosition({0.01f * (i % 2), 0, 1});
    EXPECT_THAT(log->lines, ElementsAre("hit Shield"));
    // The shield's top is at 1.05 and half the crate is 0.25, which makes 1.3.
    EXPECT_NEAR(log->GetNode()->Position().y, 1.3f, 0.02f);
    // The shield ends 0.04 * 49 = 1.96 to the side, well beyond its half width of 0.5, so the
    // crate loses its support and comes to rest on the floor at half its own height.
    for (int i = 0; i < 50; ++i, StepFixed()) shield->SetLocalPosition({0.04f * static_cast<float>(i), 0, 1});
    StepSeconds(2);
    EXPECT_THAT(log->lines, testing::Contains("left Shield"));
    EXPECT_EQ(log->lines.back(), "hit Floor");
    EXPECT_NEAR(log->GetNode()->Position().y, 0.25f, 0.02f);
  }
}

}  // namespace
}  // namespace engine
