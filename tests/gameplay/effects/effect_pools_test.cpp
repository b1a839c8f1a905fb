/*
 * Tests that effects are reused instead of being made anew: views handed out by `VfxController`,
 * and dust clouds raised by parts that land on a floor. Both tests spawn their objects, step time
 * and check which instances come back or play.
 */
#include "engine/assets/assets.h"
#include "engine/inject/container.h"
#include "engine/particles/particle_system.h"
#include "gameplay/effects/floor_controller.h"
#include "gameplay/effects/vfx_controller.h"
#include "support/gameplay_test.h"

namespace gameplay {
namespace {

using namespace engine;

using EffectPools = testing_support::GameplayTest;

TEST_F(EffectPools, AnEffectIsHandedOutAgainOnlyOnceItIsOver) {
  auto& pool = *Spawn(R"({"template": "effects/vfx_controller"})")->Get<VfxController>();
  EffectView* first = pool.Play(VfxType::BoxExplosion, {});
  EffectView* trail = pool.Play(VfxType::ElectroTrail, {});
  StepSeconds(0.8f);
  // The first explosion is still running after 0.8 seconds, so another view has to be handed out.
  EXPECT_NE(pool.Play(VfxType::BoxExplosion, {}), first);

  first->Deactivate();
  EXPECT_EQ(pool.Play(VfxType::BoxExplosion, kUp), first);
  EXPECT_EQ(first->GetNode()->Position(), kUp);
  // Now 1.3 seconds after the first use began, when its timer would have run out, but just 0.5
  // seconds into the second.
  StepSeconds(0.5f);
  EXPECT_TRUE(first->IsActive) << "the timer of its earlier use ended it";
  StepSeconds(0.6f);
  EXPECT_FALSE(first->IsActive);
  // Started along with the first explosion, the trail does not end by itself.
  EXPECT_TRUE(trail->IsActive);

  // A controller without any effects set up gives null.
  EXPECT_EQ(Spawn(R"({"components": {"VfxController": {}}})")->Get<VfxController>()->Play(VfxType::BoxExplosion, {}),
            nullptr);
}

TEST_F(EffectPools, OnlyAHardLandingOnAFloorRaisesDustAndCloudsAreUsedAgain) {
  Container container;
  container.DeclareSignal<HitFloorSignal>();
  Node* clouds = Spawn(R"({"template": "level/floor_controller"})", &container)->Find("BodyDust");
  // Without bounce, a part does not lift off and land a second time. The box below has no "Floor"
  // tag and must raise nothing.
  Spawn(R"({"tag": "Floor", "position": [0, -0.5, 0], "components": {"BoxCollider": {"bounce": 0}}})");
  Spawn(R"({"position": [5, -0.5, 0], "components": {"BoxCollider": {}}})");
  const auto drop = [&](float x) {
    Node* part = Spawn(R"({"components": {"Rigidbody": {}, "SphereCollider": {}, "FloorHit": {}}})", &container);
    part->SetPosition({x, 1, 0});
    StepSeconds(0.4f);
    // Counted before the part is destroyed, while its cloud is still playing.
    const auto playing = std::ranges::count_if(clouds->Children(),
                                               [](Node* cloud) { return cloud->Get<ParticleSystem>()->IsPlaying(); });
    part->Destroy();
    // Gives the cloud time to finish, so that the next landing can take it again.
    StepSeconds(2);
    return playing;
  };
  EXPECT_EQ(drop(5), 0);
  EXPECT_EQ(drop(0), 1);
  EXPECT_EQ(drop(0), 1);
  EXPECT_EQ(clouds->ChildCount(), 2) << "the original and one copy";
}

}  // namespace
}  // namespace gameplay
