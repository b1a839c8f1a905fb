/*
 * Checks the timing, place and drawing of particle effects and trails. Most tests spawn a node
 * from JSON, start its system through Playing, step frames of a tenth of a second and then count
 * the particles or measure their bounds. One test goes through the effect templates of the game,
 * and the last draws two effects and reads pixels from the picture.
 */
#include "engine/particles/particle_system.h"

#include "engine/assets/assets.h"
#include "engine/core/global.h"
#include "engine/core/random.h"
#include "engine/particles/trail.h"
#include "engine/render/graphics.h"
#include "support/graphics_test.h"

namespace engine {
namespace {

using testing_support::LooksLike;
using testing_support::PixelAt;

class ParticleTest : public testing_support::EngineTest {
 protected:
  void Tenths(int count) { Step(count, 0.1f); }
  ParticleSystem* Playing(const std::string& fields, const std::string& more = {}) {
    // The first argument goes inside the ParticleSystem and the second behind the components, so
    // the second has to begin with a comma.
    auto* system = Spawn(R"({"components": {"ParticleSystem": {)" + fields + "}}" + more + "}")->Get<ParticleSystem>();
    system->Play();
    return system;
  }
};

TEST_F(ParticleTest, APassEmitsItsBurstAndItsRateAndPlaysUntilTheLastParticleBelowItDies) {
  ParticleSystem* system =
      Playing(R"("burst": 3, "rate": 10, "duration": 0.45, "delay": 0.25)",
              R"(, "children": [{"components": {"ParticleSystem": {"burst": 1, "lifetime": 3}}}])");
  // A copy of the shared generator. It is still equal at the end, so effects draw no numbers from
  // the one the game uses.
  const RandomGenerator before = Random();
  Tenths(2);
  EXPECT_TRUE(system->Particles().empty());
  Tenths(8);
  // After the delay of 0.25 s the burst gives 3 and 0.45 s at 10 per second give 4 whole
  // particles, 7 together.
  EXPECT_EQ(system->Particles().size(), 7u);
  Tenths(15);
  EXPECT_TRUE(system->Particles().empty());
  // At 2.5 s its own particles are dead, but the child's one lives for 3 s and keeps the effect
  // playing. At 3.2 s that one is gone too.
  EXPECT_TRUE(system->IsPlaying());
  Tenths(7);
  EXPECT_FALSE(system->IsPlaying());
  EXPECT_EQ(Random(), before);
}

TEST_F(ParticleTest, ALoopIsNotRestartedByPlayAndLivesOutAfterStop) {
  ParticleSystem* system = Playing(R"("loop": true, "burst": 2, "duration": 0.25, "lifetime": 2, "maxParticles": 5)");
  // Play is called after each tenth. If it restarted the loop, the second burst at 0.25 s would
  // not come, and 4 particles would not be reached in 0.3 s.
  for (int i = 0; i < 3; ++i, system->Play()) Tenths(1);
  EXPECT_EQ(system->Particles().size(), 4u);
  Tenths(5);
  system->Stop();
  Tenths(1);
  EXPECT_FALSE(system->IsPlaying());
  // The next burst found room for only one particle below the limit of 5. Stop ends the emission
  // but leaves these alive.
  EXPECT_EQ(system->Particles().size(), 5u);
  system->Clear();
  Tenths(5);
  EXPECT_TRUE(system->Particles().empty());
}

TEST_F(ParticleTest, SwitchingOffEndsAnEffectAndOnePlayedWhileOffStartsWhenSwitchedOn) {
  ParticleSystem* system = Playing(R"("burst": 2)");
  // The first round expects the effect to stay ended after the node is switched on again, the
  // second that a Play made meanwhile is kept until then.
  for (const bool replay : {false, true}) {
    Step();
    system->GetNode()->SetActive(false);
    if (replay) system->Play();
    system->GetNode()->SetActive(true);
    Step();
    EXPECT_EQ(system->Particles().size(), replay ? 2u : 0u);
  }
}

TEST_F(ParticleTest, ParticlesLeaveInTheNodesFrameAndOnlyLocalOnesFollowIt) {
  for (const auto& [space, height] : {std::pair("World", 0), std::pair("Local", 5)}) {
    ParticleSystem* system =
        Playing(fmt::format(R"("burst": 1, "speed": 3, "direction": [0, 0, 1], "space": "{}")", space),
                R"(, "rotation": [0, 90, 0], "scale": 2)");
    Tenths(1);
    system->GetNode()->SetPosition({0, 5, 0});
    Tenths(5);
    // The turn sends z along x, and five tenths at speed 3 and scale 2 give a distance of 3. The
    // node was raised after the birth, so only the local particle is raised too.
    EXPECT_LT(glm::distance(system->WorldBounds().Center(), Vec3(3, height, 0)), 1e-3f) << space;
  }
}

TEST_F(ParticleTest, AFastEmitterLeavesAnEvenLine) {
  ParticleSystem* system = Playing(R"("loop": true, "ratePerMetre": 1)", R"(, "position": [10, 0, 0])");
  Step();
  system->GetNode()->SetPosition({14, 0, 0});
  Step();
  std::vector<float> places;
  for (const Particle& particle : system->Particles()) places.push_back(particle.position.x);
  // The node jumps 4 metres in one frame. The particles are spread along the way and not heaped at
  // 14.
  EXPECT_THAT(places, testing::UnorderedElementsAre(11, 12, 13, 14));
}

TEST_F(ParticleTest, ATrailCoversOnlyTheRecentWayAndIsForgottenWhenSwitchedOff) {
  Node* node = Spawn(R"({"components": {"Trail": {"seconds": 0.25, "width": 0}}})");
  auto* trail = node->Get<Trail>();
  for (int x = 1; x <= 10; ++x, Tenths(1)) node->SetPosition(kRight * static_cast<float>(x));
  // At a metre each tenth, 0.25 s reach back 2.5 metres, and the end lies on the next recorded
  // place, 7. The width of 0 keeps the bounds to the bare line.
  EXPECT_EQ(trail->WorldBounds().min.x, 7);
  EXPECT_EQ(trail->WorldBounds().max.x, 10);

  // Without forgetting its points here the trail would stretch from x = 10 to the new place.
  trail->SetEnabled(false);
  trail->SetEnabled(true);
  node->SetPosition(kUp);
  Tenths(2);
  EXPECT_EQ(trail->WorldBounds().Size(), Vec3(0));
}

TEST_F(ParticleTest, EveryEffectOfTheGameEmitsAndThoseThatDoNotLoopEnd) {
  for (const std::string& key : Assets::Keys("templates")) {
    if (!key.starts_with("effects/") || key.starts_with("effects/parts/")) continue;
    // These only wrap the others in components of the game.
    if (key.starts_with("effects/pooled/") || key == "effects/vfx_controller") continue;
    Node* node = Spawn(fmt::format(R"({{"template": "{}"}})", key));
    for (ParticleSystem* system : node->GetAllInChildren<ParticleSystem>()) {
      system->Play();
      // Moves the node on each check, since a system that emits by distance gives nothing while it
      // stands still.
      const auto emits = [&] {
        node->SetPosition(node->Position() + kRight);
        return !system->Particles().empty();
      };
      EXPECT_TRUE(StepUntil(emits, 1)) << key << ": " << system->GetNode()->name;
      // A looping system has no end to wait for, so the wait is skipped for it.
      EXPECT_TRUE(system->settings.loop || StepUntil([&] { return !system->IsPlaying(); })) << key;
    }
    node->Destroy();
  }
}

using ParticleDrawingTest = testing_support::GraphicsTest;

TEST_F(ParticleDrawingTest, EffectsFaceTheCameraAndShareOneDrawCall) {
  Spawn(R"({"position": [5, 0, 0], "rotation": [0, -90, 0], "components": {"Camera": {"clear": "Color"}}})");
  // With size 2 the effects cover heights from 0.4 to 2.4 and the same below, which leaves the
  // middle of the picture black. They differ in place and color and must still fit in one draw
  // call.
  for (const auto& [height, color] : {std::pair(1.4f, "#FF0000"), std::pair(-1.4f, "#00FF00")}) {
    Spawn(fmt::format(R"({{"template": "effects/parts/particles", "position": [0, {}, 0], "components": {{
      "ParticleSystem": {{"autoplay": true, "burst": 1, "size": 2, "frames": [1], "colors": ["{}"]}}}}}})",
                      height, color));
  }
  Step();
  const Bitmap picture = Shot();
  EXPECT_THAT(PixelAt(picture, 0.5f, 0.75f), LooksLike(kRed));
  EXPECT_THAT(PixelAt(picture, 0.5f, 0.25f), LooksLike(kGreen));
  EXPECT_THAT(PixelAt(picture, 0.5f, 0.5f), LooksLike(kBlack));
  EXPECT_EQ(Global<Graphics>().Stats().drawCalls, 1);
}

}  // namespace
}  // namespace engine
