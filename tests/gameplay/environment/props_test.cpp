/*
 * Places props in a bare room, grabs and throws them the way the hook does, and checks what they
 * strike, what breaks them and what they leave alone. Target stands in for anything that can be
 * hit and keeps a record of type and damage, which most checks read after time has been stepped.
 * GrabAndThrow carries a prop through hooking, holding, release and throw in that order.
 */
#include "engine/assets/assets.h"
#include "engine/render/renderer.h"
#include "gameplay/environment/camera_item.h"
#include "gameplay/environment/environment_test.h"
#include "gameplay/environment/explosion_barrel_entity.h"
#include "gameplay/environment/glass.h"
#include "gameplay/level/triggerable.h"

namespace gameplay {
namespace {

using engine::Node;
using engine::Vec3;
using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down the hits it takes.
class Target : public engine::Component, public IHit {
 public:
  EHitBoxOwner GetHitBoxOwner() const override { return EHitBoxOwner::Props; }
  void Hit(Vec3, float damage, EHitType type, Vec3) override { hits.emplace_back(type, damage); }
  bool Alive() const override { return true; }
  bool CanDrill() const override { return true; }
  EHitMaterialType GetHitMaterial() const override { return EHitMaterialType::Other; }

  std::vector<std::pair<EHitType, float>> hits;
};

// It never becomes triggered, so whatever hangs below it stays awaited however often it is hit.
class Awaited : public engine::Component, public ITriggerable {
 public:
  bool IsTriggered() const override { return false; }
  ETriggerType Type() const override { return ETriggerType::Hostile; }
  bool IsInitialized() const override { return true; }
  void Initialize() override {}
  void Clear() override {}
};

class Props : public EnvironmentTest {
 protected:
  Target* PlaceTarget(Vec3 at) {
    Node* node = Spawn(R"({"layer": "LevelItem", "components": {"BoxCollider": {"size": [1, 3, 0.4]}}})");
    node->SetPosition(at);
    return node->Add<Target>();
  }

  /// Does what the hook does, from chest height above the origin.
  void GrabAndThrow(BaseHookedEntity* prop, Vec3 destination) {
    Node* claw = Node::Create("Claw");
    claw->SetPosition({0, 1.5f, 0});
    ASSERT_TRUE(prop->Hooked(claw));
    // A prop that is already held refuses a second hook.
    EXPECT_FALSE(prop->Hooked(claw));
    prop->AddOffset(claw);
    Step(3);
    prop->UnHooked();
    prop->Throw(destination);
    // Props that can be hit are struck right after release. The barrel test then expects the prop
    // to be alive, so a hit by OtherNpc at that moment must not break it.
    if (auto* hit = dynamic_cast<IHit*>(prop)) Strike(hit, 100, EHitType::OtherNpc);
  }
};

TEST_F(Props, EveryThrowableStandsOnTheFloorAndItsColliderFitsItsModel) {
  float x = -35;
  for (const std::string& key : engine::Assets::Keys("templates")) {
    if (!key.starts_with("props/") || key.starts_with("props/parts/")) continue;
    const auto* prop = Place<BaseHookedEntity>(key.substr(key.find('/') + 1), {x += 3, 0, 0});
    // Props that cannot be hooked give null, and kinematic bodies do not drop to the floor, so
    // neither kind is measured.
    if (!prop || prop->GetRigidbody()->IsKinematic()) continue;
    const engine::Bounds seen = prop->GetNode()->GetInChildren<engine::Renderer>()->WorldBounds();
    const engine::Bounds felt = prop->GetNode()->Get<engine::Collider>()->WorldBounds();
    EXPECT_NEAR(seen.min.y, 0, 0.03f) << key;
    EXPECT_NEAR(felt.min.y, 0, 0.03f) << key;
    EXPECT_LT(glm::distance(seen.Size(), felt.Size()), 0.25f) << key;
  }
}

TEST_F(Props, AThrownBarrelOrBoxFliesThenBreaksOnWhatItStrikes) {
  const std::pair<const char*, EHitType> cases[] = {{"barrel", EHitType::Environment},
                                                    {"crate", EHitType::Environment},
                                                    {"explosive_barrel", EHitType::ExplosionBarrel}};
  Target* target = PlaceTarget({0, 1.5f, 6});
  for (const auto& [name, type] : cases) {
    SCOPED_TRACE(name);
    auto* prop = Place<ThrowableDamageItem>(name, {4, 0.3f, 0});
    StepSeconds(1);
    GrabAndThrow(prop, {0, 1.5f, 6});
    EXPECT_TRUE(prop->Alive());

    StepSeconds(1);
    EXPECT_FALSE(prop->Alive());
    // The target stands at z 6, so a prop that broke past 4.5 flew there and did not burst where
    // it was let go.
    EXPECT_GT(prop->GetNode()->Position().z, 4.5f);
    // Taking the record leaves it empty for the next prop. A single hit of 1000 is allowed, so a
    // prop may not strike once by contact and again by breaking.
    EXPECT_THAT(std::exchange(target->hits, {}), ElementsAre(std::pair(type, 1000.0f)));
    EXPECT_FALSE(prop->Hooked(Node::Create("Claw")));
  }
}

TEST_F(Props, BarrelsWithinReachOfEachOtherExplodeOnceEach) {
  std::vector<ExplosionBarrelEntity*> barrels;
  // Sized before the loop because the handlers keep references to its elements, which growing the
  // vector would leave dangling.
  std::vector<int> deaths(4);
  for (const float x : {0.0f, 1.5f, 3.0f, 8.0f}) {
    barrels.push_back(Place<ExplosionBarrelEntity>("explosive_barrel", {x, 0, 0}));
    barrels.back()->OnDie.Add(barrels.back(), [&count = deaths[barrels.size() - 1]] { ++count; });
  }
  const Target* near = PlaceTarget({1.5f, 1.5f, 2});
  const Target* nextRoom = PlaceTarget({1.5f, 1.5f, 9});

  Strike(barrels[0], 1);
  // No step is taken, so the chain runs within the one strike: 0 reaches 1.5, and that reaches 3.
  // The last barrel is 5 further on and stays whole. Going off once each also keeps neighbours
  // from setting each other off without end.
  EXPECT_THAT(deaths, ElementsAre(1, 1, 1, 0));
  EXPECT_EQ(near->hits.size(), 3u);
  EXPECT_THAT(nextRoom->hits, IsEmpty());
}

TEST_F(Props, TheBlastSweepsForwardsWithoutEnd) {
  auto* barrel = Place<ExplosionBarrelEntity>("explosive_barrel");
  // Unrotated, the barrel faces along z, so the target 30 ahead is hit while the one just 4 behind
  // is not.
  barrel->GetNode()->SetRotation({});
  const Target* ahead = PlaceTarget({0, 1.5f, 30});
  const Target* behind = PlaceTarget({0, 1.5f, -4});
  Strike(barrel, 1);
  EXPECT_EQ(ahead->hits.size(), 1u);
  EXPECT_THAT(behind->hits, IsEmpty());
}

TEST_F(Props, FurnitureHitsEachAwaitedThingOnceAThrowAndOnlyWhileThrown) {
  Target* left = PlaceTarget({-0.5f, 1.5f, 5});
  Target* right = PlaceTarget({0.5f, 1.5f, 5});
  Node* whole = Node::Create("Whole");
  whole->Add<Awaited>();
  // Both halves hang under one awaited node, so a chair that touches the two in one throw may hit
  // just one of them. The running total is therefore 1 after the first throw and 2 after the
  // second.
  for (const Target* half : {left, right}) half->GetNode()->SetParent(whole);
  auto* chair = Place<LevelItem>("office_chair", {4, 0, 0});

  for (const std::size_t throws : {1u, 2u}) {
    GrabAndThrow(chair, {0, 1.5f, 5});
    StepSeconds(2.1f);
    EXPECT_EQ(left->hits.size() + right->hits.size(), throws);
  }

  const Target* bystander = PlaceTarget({10, 1.5f, 5});
  chair->GetNode()->SetPosition({10, 1.5f, 3.5f});
  // The chair gets its speed directly, without being hooked or thrown. It is stopped short of the
  // target at z 5, and the contact records no hit.
  chair->GetRigidbody()->SetVelocity({0, 0, 10});
  StepSeconds(1);
  EXPECT_LT(chair->GetNode()->Position().z, 5);
  EXPECT_THAT(bystander->hits, IsEmpty());
}

TEST_F(Props, TheCameraSwivelsOnItsWallUntilItIsTornDown) {
  auto* camera = Place<CameraItem>("security_camera", {0, 3, 5});
  const Node* head = camera->GetNode()->Find("Whole");
  const auto turnInASecond = [&] {
    const engine::Quat before = head->LocalRotation();
    StepSeconds(1);
    return engine::Angle(before, head->LocalRotation());
  };
  StepSeconds(6);
  EXPECT_GT(turnInASecond(), 10);
  EXPECT_FLOAT_EQ(head->Position().y, 3);

  GrabAndThrow(camera, {0, 0, 5});
  // Torn from the wall, the head no longer turns against its own mount; local rotation is
  // compared, so tumbling does not count.
  EXPECT_LT(turnInASecond(), 0.1f);
}

TEST_F(Props, GlassStandsInWallsAndFloorsButNotInTheWayOfAThrow) {
  auto* glass = Place<Glass>("glass", {0, 0, 3});
  for (const char* tag : {"Wall", "Floor"}) {
    Spawn(fmt::format(R"({{"tag": "{}", "position": [1.3, 1, 3],
      "components": {{"BoxCollider": {{}}, "Rigidbody": {{"isKinematic": true}}}}}})",
                      tag));
  }
  Step(5);
  EXPECT_TRUE(glass->IsAlive());

  const Target* behind = PlaceTarget({0, 1.5f, 6});
  GrabAndThrow(Place<ThrowableDamageItem>("crate"), {0, 1.5f, 6});
  StepSeconds(1);
  EXPECT_FALSE(glass->IsAlive());
  // The crate goes through the pane at z 3 and still has its one hit left for the target at z 6.
  EXPECT_EQ(behind->hits.size(), 1u);
}

TEST_F(Props, ARoofTilesItsOwnCopyOfTheMaterialByItsSize) {
  const auto roof = [&](const char* more) {
    return Spawn(
               fmt::format(R"({{"scale": [14, 1, 21], "components": {{"MeshRenderer": {{"mesh": "box"}} {}}}}})", more))
        ->Get<engine::Renderer>()
        ->SharedMaterial()
        ->GetTextureScale();
  };
  // A scale of 14 by 21 gives 2 by 3 tiles, one for every 7 units. The plain roof is made
  // afterwards, so its 1 by 1 shows that the shared material was left unchanged.
  EXPECT_EQ(roof(R"(, "RoofMaterialView": {"renderer": "."})"), engine::Vec2(2, 3));
  EXPECT_EQ(roof(""), engine::Vec2(1, 1));
}

}  // namespace
}  // namespace gameplay
