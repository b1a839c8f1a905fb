/*
 * Steps small scenes through the physics and compares where the bodies end up, or how fast they
 * move, with numbers worked out by hand. Step runs frames, StepFixed runs fixed steps and
 * StepSeconds a stretch of time. Many expected values rest on facts that show in the results: a
 * crate has a mass of 2 and rests with its centre 0.25 above the floor, and a fixed step lasts
 * 0.02 seconds. Changing one of these upsets several tests.
 */
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "physics_test.h"

namespace engine {
namespace {

using RigidbodyTest = PhysicsTest;

TEST_F(RigidbodyTest, FallsComesToRestAndFallsAgainWhenItsSupportGoes) {
  Node* floor = MakeFloor();
  Rigidbody* crate = MakeCrate({0, 2, 0});
  ASSERT_TRUE(StepUntil([&] { return crate->IsSleeping(); }));
  EXPECT_NEAR(crate->GetNode()->Position().y, 0.25f, 0.01f);

  // The crate is asleep by now, so losing its support has to wake it. A second of free fall is
  // about 4.9, well past -2.
  floor->Destroy();
  StepSeconds(1);
  EXPECT_LT(crate->GetNode()->Position().y, -2);
}

TEST_F(RigidbodyTest, BallsAndCapsulesComeToLieOnTheFloorAndOnACrate) {
  MakeFloor();
  Make("Crate", {3, 0.5f, 0}, R"("BoxCollider": {"size": 1})");
  struct Case {
    Vec3 from;
    Vec3 rotation;
    std::string collider;
    // Height of the node at rest, one radius above the surface. In the last case the crate's top
    // is at 0.5 + 0.5 = 1, which gives 1 + 0.1 = 1.1.
    float restingHeight;
    /// The capsule's own axis, which ends up lying along the surface.
    Vec3 axis;
  };
  const Case cases[] = {
      {{0, 1, 0}, {}, R"("SphereCollider": {"radius": 0.2})", 0.2f, {}},
      {{0, 1.5f, 2}, {0, 30, 40}, R"("CapsuleCollider": {"radius": 0.15, "height": 1, "axis": "X"})", 0.15f, {1, 0, 0}},
      {{3, 2, 0}, {20, 0, 0}, R"("CapsuleCollider": {"radius": 0.1, "height": 0.6, "axis": "Z"})", 1.1f, {0, 0, 1}},
  };
  std::vector<Rigidbody*> bodies;
  for (const Case& test : cases) {
    Node* node = Make("Round", test.from, test.collider + R"(, "Rigidbody": {"mass": 1})",
                      fmt::format(R"("rotation": [{}, {}, {}])", test.rotation.x, test.rotation.y, test.rotation.z));
    bodies.push_back(node->Get<Rigidbody>());
  }
  // A capsule that lands on its side may go on rolling, but it lies still on the surface.
  StepSeconds(5);
  for (std::size_t i = 0; i < bodies.size(); ++i) {
    EXPECT_NEAR(bodies[i]->GetNode()->Position().y, cases[i].restingHeight, 0.01f) << i;
    EXPECT_NEAR((bodies[i]->GetNode()->Rotation() * cases[i].axis).y, 0, 0.02f) << i;
    EXPECT_NEAR(bodies[i]->Velocity().y, 0, 0.02f) << i;
  }
}

TEST_F(RigidbodyTest, TakesNoNoticeOfTheLayersThatItPassesThroughAndOnlyOfThose) {
  MakeFloor();
  Rigidbody* through = MakeCrate({0, 0.25f, 0}, "Through");
  Rigidbody* shoved = MakeCrate({0, 0.25f, 2}, "Shoved");
  through->SetPassesThrough(LayerMask::Of({"Character"}));
  Node* pusher =
      Make("Pusher", {-2, 0.5f, 1}, R"("BoxCollider": {"size": [0.5, 1, 4]}, "Rigidbody": {"isKinematic": true})",
           R"("layer": "Character")");
  StepSeconds(0.5);
  const Vec3 lying = through->GetNode()->Position();
  const Vec3 standing = shoved->GetNode()->Position();
  EXPECT_NEAR(lying.y, 0.25f, 0.01f);
  // Moves the pusher 60 * 0.07 = 4.2 along X, from -2 to 2.2. It spans Z from -1 to 3, so it
  // sweeps over both crates, at Z 0 and 2.
  for (int step = 0; step < 60; ++step) {
    pusher->SetPosition(pusher->Position() + Vec3(0.07f, 0, 0));
    StepFixed();
  }
  EXPECT_THAT(through->GetNode()->Position(), IsNear(lying, 0.02f));
  EXPECT_GT(shoved->GetNode()->Position().x, standing.x + 1);
}

TEST_F(RigidbodyTest, ForceModesAndExplosions) {
  // Speeds for a push of 10 on a mass of 2. Force: 10 / 2 * 0.02 = 0.1. Impulse: 10 / 2 = 5.
  // VelocityChange: 10, whatever the mass. Acceleration: 10 * 0.02 = 0.2.
  const std::pair<ForceMode, float> cases[] = {{ForceMode::Force, 0.1f},
                                               {ForceMode::Impulse, 5},
                                               {ForceMode::VelocityChange, 10},
                                               {ForceMode::Acceleration, 0.2f}};
  float z = 0;
  for (const auto& [mode, speed] : cases) {
    Rigidbody* crate = MakeCrate({0, 0, z += 5});
    crate->SetUseGravity(false);
    crate->AddForce({10, 0, 0}, mode);
    // A push counts for one step only: if it stayed on for all three, Force would give 0.3.
    StepFixed(3);
    EXPECT_THAT(crate->Velocity(), IsNear(Vec3(speed, 0, 0), 1e-3f));
  }

  Rigidbody* near = MakeCrate({-1, 0, 0});
  Rigidbody* far = MakeCrate({5, 0, 0});
  // The push fades with distance up to the radius of 4. At distance 1 it is 8 * (1 - 1 / 4) = 6, a
  // speed of 3 on a mass of 2; at distance 5 there is none.
  for (Rigidbody* crate : {near, far}) crate->AddExplosionForce(8, {}, 4, 0, ForceMode::Impulse);
  EXPECT_THAT(near->Velocity(), IsNear(Vec3(-3, 0, 0), 1e-3f));
  EXPECT_EQ(far->Velocity(), Vec3());
}

TEST_F(RigidbodyTest, IsDrawnAtAnEvenPaceAlthoughFramesAndStepsDiffer) {
  Rigidbody* crate = MakeCrate({});
  crate->SetUseGravity(false);
  crate->SetVelocity({3, 0, 0});
  Step(2);
  for (int frame = 0; frame < 10; ++frame) {
    const float before = crate->GetNode()->Position().x;
    Step();
    // One fixed step covers 3 * 0.02 = 0.06. A node shown at step poses alone would stand still or
    // jump by that much, so the drawn position has to run smoothly between steps.
    EXPECT_NEAR(crate->GetNode()->Position().x - before, 3 * kFrame, 2e-3f);
  }
}

TEST_F(RigidbodyTest, SleepsInTheAirAgainstAWallAndGoesWhereItsNodeIsPut) {
  // The wall's near face is at 0.75 - 0.5 = 0.25, where the crate's side is. That touch must not
  // wake the sleeping crate.
  Make("Wall", {0.75f, 0, 0}, R"("BoxCollider": {"size": [1, 9, 9]})");
  Rigidbody* crate = MakeCrate({});
  crate->Sleep();
  StepSeconds(1);
  EXPECT_EQ(crate->GetNode()->Position(), Vec3());

  crate->GetNode()->SetPosition({-7, 20, 0});
  Step(10);
  EXPECT_NEAR(crate->GetNode()->Position().x, -7, 1e-3f);
  EXPECT_THAT(crate->GetNode()->Position().y, testing::AllOf(testing::Lt(19.8f), testing::Gt(18.0f)));
}

TEST_F(RigidbodyTest, IsCarriedThenLetGoAndThrownInOneCall) {
  Node* hand = Make("Hand", {0, 1, 0}, "");
  Rigidbody* crate = MakeCrate({1, 1, 0});
  Step(2);
  crate->SetKinematic(true);
  crate->GetNode()->SetParent(hand);
  // The crate kept its world place when it was parented, so raising the hand by 10 lifts it from 1
  // to 11.
  hand->SetPosition({0, 11, 0});
  Step(5);
  const Vec3 held = crate->GetNode()->Position();
  EXPECT_NEAR(held.y, 11, 0.1f);

  crate->GetNode()->SetParent(nullptr);
  // No step runs between these calls, so the body must already be dynamic when the impulse comes,
  // or the throw is lost. 20 on a mass of 2 is a speed of 10, hence 10 along Z in a second.
  crate->SetKinematic(false);
  crate->SetUseGravity(false);
  crate->AddForce({0, 0, 20}, ForceMode::Impulse);
  StepSeconds(1);
  EXPECT_THAT(crate->GetNode()->Position(), IsNear(held + Vec3(0, 0, 10), 0.5f));
}

TEST_F(RigidbodyTest, DoesNotPassThroughThinSceneryAtSpeed) {
  Make("Wall", {0, 0, 5}, R"("BoxCollider": {"size": [40, 40, 0.05]})");
  // Even at 15 the ball covers 0.3 in a step, more than its width of 0.16 and the wall's 0.05
  // together, so looking at step ends alone could miss the wall. The start at speed / 10 keeps the
  // balls apart.
  for (float speed : {15.0f, 33.0f, 70.0f}) {
    Node* ball = Make("Ball", {speed / 10, 5, 0}, R"("SphereCollider": {"radius": 0.08}, "Rigidbody": {})");
    auto* log = ball->Add<TouchLog>();
    ball->Get<Rigidbody>()->SetVelocity({0, 0, speed});
    StepSeconds(0.6f);
    EXPECT_LT(ball->Position().z, 5) << speed;
    EXPECT_THAT(log->lines, testing::Contains("hit Wall")) << speed;
  }
}

TEST_F(RigidbodyTest, CollidersBelowItMakeOneScaledBodyAndNameThemselvesInContacts) {
  MakeFloor();
  Node* table = Make("Table", {0, 3, 0}, R"("Rigidbody": {})", R"("scale": 2, "children": [
    {"name": "Top", "components": {"BoxCollider": {"size": [1, 0.1, 1]}}},
    {"name": "Leg", "position": [0, -0.3, 0], "components": {"BoxCollider": {"size": [0.8, 0.5, 0.8]}}}])");
  auto* log = table->Add<TouchLog>();
  StepSeconds(3);
  // Scaled by 2, the leg ends (0.3 + 0.25) * 2 = 1.1 below the table's origin. Without the leg,
  // the top's underside is 0.05 * 2 = 0.1 below it.
  EXPECT_NEAR(table->Position().y, 1.1f, 0.02f);
  ASSERT_FALSE(log->collisions.empty());
  EXPECT_EQ(log->collisions[0].own->GetNode()->name, "Leg");

  table->Find("Leg")->Destroy();
  StepSeconds(2);
  EXPECT_NEAR(table->Position().y, 0.1f, 0.02f);
}

TEST_F(RigidbodyTest, MeshesServeAsSceneryAndAsHulls) {
  Make("Ground", {0, -1, 0}, R"("MeshCollider": {"mesh": "box"})", R"("scale": [10, 2, 10])");
  Node* block = Make("Block", {1, 2, 2}, R"("MeshCollider": {"mesh": "box"}, "Rigidbody": {})");
  StepSeconds(3);
  EXPECT_NEAR(block->Position().y, 0.5f, 0.03f);
  EXPECT_NEAR(Physics::Raycast({{-3, 4, 1}, -kUp}).value().distance, 4, 0.01f);
}

TEST_F(RigidbodyTest, AHingeStopsAtItsLimitAndLetsGoWhenRemoved) {
  // The collider's centre lies 0.5 along Z from the node, so gravity turns the flap about its
  // origin. In the format string a doubled brace is a literal one, and the limits go in as the
  // Joint's fields.
  const auto makeFlap = [&](float x, const char* limits) {
    return Make("Flap", {x, 5, 0},
                fmt::format(R"("BoxCollider": {{"size": [0.2, 0.2, 1], "center": [0, 0, 0.5]}}, "Rigidbody": {{}},
                               "Joint": {{{}}})",
                            limits));
  };
  Node* drooping = makeFlap(0, R"("minAngles": [-10, 0, 0], "maxAngles": [40, 0, 0])");
  // With no limits given, the joint must not let the flap turn at all.
  Node* welded = makeFlap(3, "");
  StepSeconds(3);
  EXPECT_NEAR(drooping->EulerAngles().x, 40, 2);
  EXPECT_THAT(drooping->Position(), IsNear(Vec3(0, 5, 0), 0.02f));
  EXPECT_LT(Angle(welded->Rotation(), Quat()), 2);

  drooping->Get<Joint>()->DestroyComponent();
  StepSeconds(1);
  EXPECT_LT(drooping->Position().y, 2);
}

TEST_F(RigidbodyTest, AJointAddedAtRunTimeHoldsUntilTheOtherBodyGoes) {
  Node* crane = Make("Crane", {0, 5, 0}, R"("Rigidbody": {"isKinematic": true})");
  Node* load = MakeCrate({0, 4, 0})->GetNode();
  load->Add<Joint>()->Connect(crane->Get<Rigidbody>());
  // Step() is in the loop's last part, so a frame runs after each move. 30 * 0.1 brings the crane
  // to X 3, and the load follows, still 1 below it.
  for (int frame = 0; frame < 30; ++frame, Step()) crane->SetPosition(crane->Position() + kRight * 0.1f);
  StepSeconds(1);
  EXPECT_THAT(load->Position(), IsNear(Vec3(3, 4, 0), 0.05f));

  crane->Destroy();
  StepSeconds(1);
  EXPECT_LT(load->Position().y, 1);
}

}  // namespace
}  // namespace engine
