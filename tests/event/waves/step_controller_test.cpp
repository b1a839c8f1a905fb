/*
 * Plays arenas of several steps to check the order of waves and shops, the counting of enemies,
 * boss stages, death and revival, and the pause for an ad. A test lists its steps in OpenArena,
 * ends the current one with NextStep or by its own blows, and then looks at the signals, the
 * completed steps, the enemies or the state of the game. Scene nodes and registered types have to
 * be set before OpenArena, which builds the scene from them.
 */
#include "engine/assets/registry.h"
#include "engine/inject/context.h"
#include "event/ui/shop/ability_shop_model.h"
#include "framework/core/ads/ads.h"
#include "gameplay/enemies/boss/boss_npc.h"
#include "gameplay/player/base_player_controller.h"
#include "play/arena_test.h"

namespace event {
namespace {

using gameplay::BossNPC;
using gameplay::IBasePlayerController;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// A network that always has an interstitial, which lasts until the test ends it.
class InterstitialNetwork final : public framework::AdsSource {
 public:
  bool IsRewardedVideoAvailable() const override { return false; }
  bool IsInterstitialAvailable() const override { return true; }
  void TryShowRewardedVideo(framework::RewardedVideoRequest) override {}
  // True tells the caller that an ad is now showing; its end comes from the test, which raises one
  // of the events itself.
  bool ShowInterstitial(const std::string& placement) override {
    placements.push_back(placement);
    return true;
  }
  void DisplayBanner() override {}
  void HideBanner() override {}
  void ClearInterstitialTimer() override {}
  void OnShareAdsDataValueSet(framework::AnalyticsStatus) override {}

  std::vector<std::string> placements;
};

class InterstitialInstaller final : public engine::Installer {
 public:
  void InstallBindings(engine::Container& container) override {
    container.Bind<InterstitialNetwork>().As<framework::IAds>();
  }
};

class StepControllerTest : public testing_support::ArenaTest {
 protected:
  bool HasWon() const { return Look("state") == "EventLevelCompleteState"; }
  static void TakeStage(BossNPC& boss) { boss.ProcessHit({.hitType = gameplay::EHitType::Rocket}); }
};

TEST_F(StepControllerTest, StepsRunInOrderAndOnlyWavesAreCounted) {
  OpenArena({Wave({Spawn("enemies/plain", 0, 8), Spawn("enemies/plain", 2, 8, R"("SpawnDelay": 3)")}), kShopStep,
             Filler(), kShopStep, Filler()});
  std::vector<std::tuple<int, bool, int>> started;
  Service<engine::SignalBus>().Subscribe<gameplay::EventStepStartedSignal>(&Steps(), [&](const auto& step) {
    started.emplace_back(step.WaveIndex, step.IsAbilityStep, step.VisualWaveIndex);
  });
  NextStep();
  EXPECT_THAT(started, IsEmpty()) << "one enemy has yet to come";
  StepSeconds(1.5);
  for (const int visit : {0, 1}) {
    NextStep();
    Until("AbilityShopPanel");
    EXPECT_EQ(Service<AbilityShopModel>().showCounter, visit);
    Press("closeBtn");
    ASSERT_TRUE(StepUntil([] { return !Enemies().empty(); }));
  }
  NextStep();

  using Step = std::tuple<int, bool, int>;
  // Step 0 began before the subscription and is missing here. The last number counts waves, so a
  // shop repeats that of the wave before it: step 3 is a shop after the second wave and carries 2.
  EXPECT_THAT(started, ElementsAre(Step{1, true, 1}, Step{2, false, 2}, Step{3, true, 2}, Step{4, false, 3}));
  EXPECT_TRUE(HasWon());
  std::vector<int> reported;
  for (const auto& event : TakeOutputs("analytics")) {
    if (event["name"] == "bonus_complete_step") reported.push_back(event["values"]["step_number"]);
  }
  EXPECT_THAT(reported, ElementsAre(1, 2, 3, 4));
}

TEST_F(StepControllerTest, DeathHoldsBackOnlyWhatHasNotBegunAndTheWin) {
  OpenArena({Wave({Spawn("enemies/plain", 0, 8, R"("SpawnDelay": 1)")}), Filler()});
  Hurt(1000);
  // The first wave began before the death, so its late enemy still arrives. The wave after it is
  // held back until Revive, though the finished step counts at once.
  StepSeconds(1);
  ASSERT_THAT(Enemies(), SizeIs(1));
  NextStep();
  EXPECT_EQ(Steps().CompletedSteps(), 1);
  EXPECT_THAT(Enemies(), IsEmpty());
  Revive();
  ASSERT_THAT(Enemies(), SizeIs(1));

  Hurt(1000);
  NextStep();
  EXPECT_EQ(Look("state"), "EventLevelFailState");
  Revive();
  EXPECT_TRUE(HasWon());
}

TEST_F(StepControllerTest, APlacedEnemyWaitsForItsStepAndCountsAtOnceIfItIsDeadByThen) {
  sceneNodes = {Place("Early", "enemies/plain", -2, 8), Place("Late", "enemies/plain", 2, 8)};
  const std::string_view placed = R"({{"Placed": "{}", "OnlyInitialize": true}})";
  OpenArena({Filler(), Wave({fmt::format(fmt::runtime(placed), "Early"), fmt::format(fmt::runtime(placed), "Late")})});
  const Npc late = Find<gameplay::HostileNPC>("Late");
  EXPECT_FALSE(late->IsInitialized());
  // Kills the filler's enemy and Early, which is thus dead before its own step begins. That step
  // then waits for Late alone.
  for (const Npc& npc : Enemies()) {
    if (npc != late) npc->KillByDeadZone();
  }
  StepSeconds(1.5);
  EXPECT_TRUE(late->IsInitialized());
  EXPECT_FALSE(HasWon());
  NextStep();
  EXPECT_TRUE(HasWon());
}

TEST_F(StepControllerTest, AnEnemyFollowsItsPathBeforeItMakesForThePlayer) {
  OpenArena({Wave({Spawn("enemies/melee", 0, 9, R"("Path": "LeftFlank")")})});
  const Npc npc = Enemies().front();
  // Spawned at x = 0 in front of a player at x = 0, the enemy goes this far aside because of its
  // path.
  EXPECT_TRUE(StepUntil([&] { return npc->Position().x < -2.3f; }, 3));
  EXPECT_TRUE(StepUntil([] { return Health() < 100; }, 10));
}

TEST_F(StepControllerTest, ThePlayerIsPulledToABossAndGoesHomeBeforeTheNextStage) {
  OpenArena({Wave({Spawn("enemies/boss_king", 0, 8, R"("StageCount": 2)")})});
  const auto boss = Enemies().front().As<BossNPC>();
  const auto& player = Service<IBasePlayerController>();
  for (const bool isLast : {false, true}) {
    session->Tap(PixelOf(*boss, "Hips"));
    StepSeconds(2.5);
    ASSERT_FALSE(player.IsTruePos());
    EXPECT_NEAR(boss->Position().z - player.Position().z, 2.5f, 0.6f);
    TakeStage(*boss);
    // Gone before the player is home, it still counts.
    if (isLast) boss->GetNode()->Destroy();
    StepSeconds(0.5);
    // Half a second after the hit the player is still on the way home, so even the last stage has
    // not won yet. Two seconds after it the player stands at the origin, and the win depends on
    // the stage alone.
    EXPECT_FALSE(HasWon());
    StepSeconds(1.5);
    EXPECT_EQ(player.Position(), engine::Vec3());
    EXPECT_EQ(HasWon(), isLast);
  }
}

TEST_F(StepControllerTest, ABossWithoutAStageCountHasOne) {
  OpenArena({Wave({Spawn("enemies/boss_king", 0, 8)})});
  TakeStage(*Enemies().front().As<BossNPC>());
  Step(2);
  EXPECT_TRUE(HasWon());
}

TEST_F(StepControllerTest, TimeStandsStillForAnInterstitialWhichNeedsTheNetwork) {
  // The scene names the installer as a component in its JSON, so the type has to be in the
  // registry first.
  options.registerTypes = [](engine::Registry& registry) { registry.Add<InterstitialInstaller>(); };
  sceneNodes = {R"({"components": {"InterstitialInstaller": {}}})"};
  OpenArena({Filler(), Filler(), Filler(), Filler()});
  auto& ads = Service<InterstitialNetwork>();
  NextStep();
  EXPECT_THAT(ads.placements, IsEmpty());

  Do("network on");
  for (const auto* ending : {&ads.Events().EventInterstitialAdClosed, &ads.Events().EventInterstitialAdShowFailed}) {
    const int step = Steps().CompletedSteps();
    NextStep();
    EXPECT_EQ(engine::Time::Scale(), 0);
    EXPECT_EQ(Steps().CompletedSteps(), step);
    ending->Raise();
    // The second raise must not complete another step, which the step + 1 below checks.
    ending->Raise();
    StepSeconds(0.5);
    EXPECT_EQ(engine::Time::Scale(), 1);
    EXPECT_EQ(Steps().CompletedSteps(), step + 1);
  }
  EXPECT_THAT(ads.placements, ElementsAre("between_waves", "between_waves"));
}

}  // namespace
}  // namespace event
