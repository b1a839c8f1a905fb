/*
 * Checks a figure that falls limp, lies, gets up again and meets other bodies. MakeFigure spawns
 * it standing on the floor, Throw makes it limp and pushes it, and SetAlive(true) lets it rise
 * once it has landed. The tests then step the physics and look at the limb positions, the state
 * and the events. Others let it be caught, carried, worn upon, walked into things or piled up, and
 * the last demands that a run can be repeated exactly.
 */
#include "engine/physics/active_ragdoll.h"

#include "engine/physics/ragdoll_balance.h"
#include "physics_test.h"

namespace engine {
namespace {

using State = ActiveRagdoll::State;

// Holds plain pointers into the node's tree, so a Figure is of use only until its node is
// destroyed or the engine is restarted.
struct Figure {
  explicit Figure(Node* node) : node(node), ragdoll(node->GetInChildren<ActiveRagdoll>()), hips(node->Find("Hips")) {}

  void Throw(Vec3 velocity) const {
    ragdoll->SetAlive(false);
    // The push acts on the hips alone but is sized by the mass of all limbs. Once the joints have
    // shared it out, the body as a whole moves at about the given velocity.
    hips->Get<Rigidbody>()->AddForce(velocity * ragdoll->TotalMass(), ForceMode::Impulse);
  }

  std::vector<Vec3> LimbPositions() const {
    std::vector<Vec3> positions;
    for (const Ref<Rigidbody>& limb : ragdoll->Limbs()) positions.push_back(limb->WorldCenterOfMass());
    return positions;
  }

  // Takes the centres of mass and not the surfaces, so a value below 0 means that a limb is at
  // least half sunk into the floor.
  float Lowest() const {
    return std::ranges::min(LimbPositions(), {}, [](Vec3 p) { return p.y; }).y;
  }
  float HeadHeight() const { return node->Find("Head")->Position().y; }
  bool IsAsleep() const { return hips->Get<Rigidbody>()->IsSleeping(); }

  Node* node;
  ActiveRagdoll* ragdoll;
  Node* hips;
};

class ActiveRagdollTest : public PhysicsTest {
 protected:
  void SetUp() override {
    PhysicsTest::SetUp();
    MakeFloor();
  }

  Figure MakeFigure(Vec3 at, const std::string& more = R"("scale": 1)") {
    // The text before the extra fields ends in a comma, so they may not be empty. That is why the
    // default gives a scale of 1.
    const Figure figure(Make("Guard", at, "", R"("template": "figures/figure", )" + more));
    Step(3);
    return figure;
  }
};

TEST_F(ActiveRagdollTest, FliesByItsWholeMassKeepsItsJointsAndComesToRestAboveTheFloor) {
  Make("Wall", {0, 5, 12}, R"("BoxCollider": {"size": [60, 10, 0.1]})");
  // The first throw is a mere collapse. At 25 the body covers about 0.8 in a frame of a thirtieth
  // of a second, far more than the wall's thickness of 0.1, and must still not pass through.
  const std::pair<float, Vec3> throws[] = {
      {1, {}}, {1, {0, 3, 3}}, {1, {1, 3, 25}}, {1, {0, -20, -3}}, {1.5f, {2, 4, 14}}};
  for (const auto& [scale, velocity] : throws) {
    SCOPED_TRACE(fmt::format("scale {}, thrown at {} {} {}", scale, velocity.x, velocity.y, velocity.z));
    const Figure figure = MakeFigure({}, fmt::format(R"("scale": {})", scale));
    figure.Throw(velocity);
    Vec3 momentum;
    for (const Ref<Rigidbody>& limb : figure.ragdoll->Limbs()) momentum += limb->Velocity() * limb->Mass();
    // Dividing by the mass of about 30 turns the momentum into a velocity. The same mass serves at
    // both scales.
    EXPECT_THAT(momentum / 30.0f, IsNear(velocity, 1.0f));

    int framesInFloor = 0;
    EXPECT_TRUE(StepUntil([&] {
      // Counts frames on the way to rest. A hard landing may press a limb centre below the floor,
      // but for three frames at most.
      framesInFloor += figure.Lowest() < 0;
      return figure.IsAsleep();
    }));
    EXPECT_LE(framesInFloor, 3);
    EXPECT_GT(figure.Lowest(), 0.05f * scale);
    EXPECT_LT(figure.hips->Position().y, 0.4f * scale);
    EXPECT_LT(figure.hips->Position().z, 12);
    // The root node follows the hips over the ground but stays at height 0, so the figure can
    // later stand up from there.
    EXPECT_THAT(figure.node->Position(), IsNear(figure.hips->Position() * Vec3(1, 0, 1), 0.01f));
    for (const char* knee : {"LeftShin", "RightShin"}) {
      // Turns the downward axis by the knee's rotation. The shin may swing towards negative z,
      // hardly forwards, and not sideways.
      const Vec3 shin = figure.node->Find(knee)->LocalRotation() * -kUp;
      EXPECT_LT(shin.z, 0.1f) << "a knee bends backwards only";
      EXPECT_NEAR(shin.x, 0, 0.1f);
    }
    EXPECT_GT((figure.node->Find("RightForearm")->LocalRotation() * kRight).z, -0.1f);
    figure.node->DestroyImmediate();
  }
}

TEST_F(ActiveRagdollTest, GetsUpWhereItLiesWithoutAPopAndSaysSoOnce) {
  // The directions differ so that the body comes to lie in different ways before it gets up.
  for (Vec3 velocity : {Vec3(0, 9, 5), Vec3(0, 2, -4), Vec3(4, 2, 0)}) {
    const Figure figure = MakeFigure({});
    int regained = 0;
    figure.node->GetInChildren<RagdollBalance>()->onRegainBalance.Add(figure.node, [&] { ++regained; });
    figure.Throw(velocity);
    StepSeconds(0.5f);
    // It is made alive while it may still be in the air. Rising has to wait for the landing.
    figure.ragdoll->SetAlive(true);
    ASSERT_TRUE(StepUntil([&] { return figure.ragdoll->GetState() == State::Rising; }));
    const Vec3 lying = figure.hips->Position();
    EXPECT_LT(lying.y, 0.6f) << "it waits until it has come down";

    for (int frame = 0; frame < 45; ++frame) {
      const std::vector<Vec3> before = figure.LimbPositions();
      Step();
      const std::vector<Vec3> after = figure.LimbPositions();
      // 45 frames are one and a half seconds, and no limb may move more than 0.25 in any of them,
      // so the change from lying to animated cannot be a jump.
      for (std::size_t i = 0; i < after.size(); ++i) ASSERT_LT(glm::distance(before[i], after[i]), 0.25f) << frame;
      ASSERT_GT(figure.Lowest(), 0) << frame;
    }
    EXPECT_EQ(regained, 1);
    EXPECT_GT(figure.HeadHeight(), 1.1f);
    // It stands up where the hips lay, not where it was thrown from.
    EXPECT_THAT(figure.node->Position(), IsNear(lying * Vec3(1, 0, 1), 0.05f));
    EXPECT_THAT(figure.node->Up(), IsNear(kUp, 1e-3f));
    figure.node->DestroyImmediate();
  }
}

TEST_F(ActiveRagdollTest, HeldUpByWhatIsNotGroundItGetsUpThereOnceItLiesStill) {
  // A moving platform is no ground, and the floor is out of reach below it.
  Make("Platform", {0, 3.4f, 0}, R"("BoxCollider": {"size": [4, 0.2, 4]}, "Rigidbody": {"isKinematic": true})");
  // The platform's top is at 3.4 + 0.1 = 3.5, which is where the figure starts.
  const Figure figure = MakeFigure({0, 3.5f, 0});
  int regained = 0;
  figure.node->GetInChildren<RagdollBalance>()->onRegainBalance.Add(figure.node, [&] { ++regained; });
  figure.Throw({0, 3, 0});
  figure.ragdoll->SetAlive(true);
  StepSeconds(0.5f);
  EXPECT_EQ(figure.ragdoll->GetState(), State::Landing) << "not while it is still moving";
  ASSERT_TRUE(StepUntil([&] { return figure.ragdoll->GetState() == State::Rising; }, 5));
  const float lying = figure.HeadHeight();
  EXPECT_LT(lying, 4);
  StepSeconds(1);
  EXPECT_EQ(regained, 1);
  EXPECT_GT(figure.HeadHeight(), lying + 0.4f);
}

TEST_F(ActiveRagdollTest, KilledWhileGettingUpItStaysDown) {
  const Figure figure = MakeFigure({});
  // Fails the test whenever the event is raised, even if the figure falls down again afterwards.
  figure.ragdoll->stoodUp.Add(figure.node, [] { ADD_FAILURE() << "it stood up"; });
  figure.Throw({0, 1, 3});
  figure.ragdoll->SetAlive(true);
  ASSERT_TRUE(StepUntil([&] { return figure.ragdoll->GetState() == State::Rising; }));
  Step(10);
  // Throw takes its life away again in the middle of rising, and nothing gives it back in the 3 s
  // that follow.
  figure.Throw({0, 1, 3});
  StepSeconds(3);
  EXPECT_LT(figure.HeadHeight(), 0.6f);
}

TEST_F(ActiveRagdollTest, IsSnatchedByAFastClawHeldThroughTheFloorAndThrownIntoAnother) {
  const Figure figure = MakeFigure({0, 0, 6});
  const Figure bystander = MakeFigure({3, 0, 1});
  bool struck = false;
  for (const Ref<Rigidbody>& limb : bystander.ragdoll->Limbs()) {
    limb->GetNode()->Add<TouchLog>()->react = [&](Collider& other) {
      struck |= other.GetNode()->IsWithin(figure.node);
    };
  }
  Rigidbody* crate = MakeCrate({0, 0.25f, 3});
  Node* claw = Make("Claw", {0, 1.5f, 0.3f},
                    R"("BoxCollider": {"size": 0.1, "isTrigger": true}, "Rigidbody": {"isKinematic": true})");
  bool caught = false;
  claw->Add<TouchLog>()->react = [&](Collider& part) {
    // The claw may touch several limbs. The exchange lets only the first contact attach the
    // figure.
    if (part.AttachedBody() && !std::exchange(caught, true)) figure.node->SetParent(claw);
  };
  const auto fly = [&](Vec3 to) {
    // Moves at 60 units per second in single fixed steps, so that each physics step sees one part
    // of the way and a contact can stop the loop in time.
    claw->SetPosition(MoveTowards(claw->Position(), to, 60 * Time::kFixedDelta));
    StepFixed();
  };
  for (int i = 0; i < 10 && !caught; ++i) fly({0, 1.5f, 20});
  ASSERT_TRUE(caught);
  // Hangs the root 1.5 below the claw. With the claw at height 1 the root ends at -0.5, half a
  // unit under the floor, and the hips are held at 0.25 all the same.
  figure.node->SetLocalPosition({0, -1.5f, 0});
  for (int i = 0; i < 12; ++i) fly({0, 1, 1});
  EXPECT_THAT(figure.hips->Position(), IsNear(Vec3(0, 0.25f, 1), 0.15f));
  EXPECT_LT(glm::length(crate->Velocity()), 12) << "what it is dragged through is not shot away";

  figure.node->SetParent(nullptr);
  // The figure is at z = 1 now, level with the bystander 3 units to the right, so this sends it
  // straight there.
  figure.Throw({14, 1.5f, 0});
  StepSeconds(2);
  EXPECT_TRUE(struck);
  EXPECT_GT(figure.Lowest(), 0);
  EXPECT_GT(bystander.HeadHeight(), 1.1f);
}

// Standing figures are kept apart from everything else in the broadphase; all that may meet them must still find them.
TEST_F(ActiveRagdollTest, AStandingFigureMeetsWhatItWalksIntoWhatFallsOnItAndWhatAppearsInItButNoOtherFigure) {
  const Figure figure = MakeFigure({});
  // Close enough for the two bodies to overlap, so contacts between them would be felt from the
  // start if figures were not kept apart.
  const Figure neighbour = MakeFigure({0.4f, 0, 0.2f});
  std::set<std::string> felt;
  for (const Ref<Rigidbody>& limb : figure.ragdoll->Limbs()) {
    limb->GetNode()->Add<TouchLog>()->react = [&](Collider& other) {
      felt.insert(other.GetNode()->IsWithin(neighbour.node) ? "neighbour" : other.GetNode()->name);
    };
  }
  const Rigidbody* ahead = MakeCrate({0, 0.25f, 1.2f}, "Ahead");
  // The crate must be asleep first, so that the walking figure has to find and wake a resting
  // body.
  ASSERT_TRUE(StepUntil([&] { return ahead->IsSleeping(); })) << ahead->GetNode()->Position().z << " " << felt.size();
  // Sixty steps of 0.02 carry the figure 1.2 forwards, to where the crate stood.
  for (int i = 0; i < 60; ++i, StepFixed()) figure.node->SetPosition(figure.node->Position() + Vec3(0, 0, 0.02f));
  EXPECT_GT(ahead->GetNode()->Position().z, 1.3f) << "walked into, it is pushed";

  MakeCrate(figure.node->Position() + Vec3(0, 3, 0), "Above");
  // Appears at chest height within the body, so there is no approach from outside that could
  // announce it.
  MakeCrate(figure.node->Position() + Vec3(0, 1, 0), "Inside");
  StepSeconds(1);
  EXPECT_THAT(felt, testing::IsSupersetOf({"Ahead", "Above", "Inside"}));
  EXPECT_FALSE(felt.contains("neighbour"));
}

TEST_F(ActiveRagdollTest, GearRidesOnALimpBodyWithoutPushingItAndFallsWhenDetached) {
  // The helmet is a kinematic child of the head, so it goes where the head goes, and its collider
  // must not push the limp body it sits on.
  const Figure figure = MakeFigure({}, R"("overrides": {"Head": {"children": [{"name": "Helmet", "components": {
    "SphereCollider": {"radius": 0.33, "center": [0, 0.33, 0]}, "Rigidbody": {"isKinematic": true}}}]}})");
  Node* helmet = figure.node->Find("Helmet");
  figure.Throw({0, 1, 2});
  EXPECT_TRUE(StepUntil([&] { return figure.IsAsleep(); }));
  EXPECT_THAT(helmet->Position(), IsNear(figure.node->Find("Head")->Position(), 1e-3f));

  helmet->SetParent(nullptr);
  // An impulse does not move a kinematic body, so this has to come before the explosion.
  helmet->Get<Rigidbody>()->SetKinematic(false);
  helmet->Get<Rigidbody>()->AddExplosionForce(3, figure.hips->Position(), 5, 0, ForceMode::Impulse);
  StepSeconds(2);
  // The sphere has a radius of 0.33, so its centre rests at that height.
  EXPECT_NEAR(helmet->Get<Rigidbody>()->WorldCenterOfMass().y, 0.33f, 0.05f);
  EXPECT_GT(glm::distance(helmet->Position(), figure.node->Find("Head")->Position()), 0.3f);
}

TEST_F(ActiveRagdollTest, ALimpBodyGoesAlongWithItsCarrierAndSurvivesBeingSwitchedOff) {
  const Figure figure = MakeFigure({});
  figure.Throw({0, 0, 1});
  StepSeconds(2);
  const Vec3 lying = figure.hips->Position();
  // Only the root is moved. The limbs have to come along, although physics and not the animation
  // holds them by now.
  figure.node->SetPosition(figure.node->Position() + kRight * 10.0f);
  Step(2);
  // Being off for two frames may neither lose the pose nor send the body back to where it was
  // before the move.
  figure.node->SetActive(false);
  Step(2);
  figure.node->SetActive(true);
  StepSeconds(1);
  EXPECT_THAT(figure.hips->Position(), IsNear(lying + kRight * 10.0f, 0.2f));
}

TEST_F(ActiveRagdollTest, APileUpRepeatsItselfExactly) {
  std::vector<Vec3> runs[2];
  for (std::vector<Vec3>& run : runs) {
    // Each run gets a fresh engine, so nothing from the first can influence the second.
    StartEngine();
    MakeFloor();
    std::vector<Figure> figures;
    for (float x : {-1.5f, 0.0f, 1.5f}) figures.push_back(MakeFigure({x, 0, x * x / 4}));
    // Throws all three towards the middle. The one at x = -1.5 stands at z = 0.5625 and gets the
    // velocity 3, 2, -1.125.
    for (const Figure& figure : figures) figure.Throw(Vec3(0, 2, 0) - figure.node->Position() * 2.0f);
    StepSeconds(2);
    for (const Figure& figure : figures) std::ranges::copy(figure.LimbPositions(), std::back_inserter(run));
  }
  // Compares without a tolerance, so a different order of contacts or a single rounding that
  // differs is enough to fail.
  EXPECT_EQ(runs[0], runs[1]);
}

}  // namespace
}  // namespace engine
