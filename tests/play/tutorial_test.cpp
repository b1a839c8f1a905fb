#include "gameplay/util/tutorial.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "gameplay/enemies/shooting/bullet.h"
#include "gameplay/signals/game_signals.h"
#include "play/level_road.h"

namespace {

using namespace testing;
using namespace testing_support;
namespace Tutorial = gameplay::Tutorial;

/// The real first level, from a new save.
class TutorialTest : public LevelRoadTest {
 protected:
  void SetUp() override {
    LaunchToMenu();
    StartLevel();
  }
  int TutorialStep() const { return Look("tutorial"); }

  void PlayUntilStep(int step) {
    for (int spell = 0; TutorialStep() < step; ++spell) {
      if (spell == 2000 || !IsPlaying()) throw std::runtime_error("The step did not come: " + session->Look().dump());
      // Time for one touch, or for a spell of drilling, so that no step goes by unseen.
      const bool drilling = Tutorial::IsAt({Tutorial::kSecondRelease, Tutorial::kDrill, Tutorial::kBossRoom});
      Do(drilling ? "bot 0.8" : "bot 0.03");
    }
  }
  /// Takes the revive if the player is dead, and plays on until the level is won.
  void ExpectWin() {
    for (int life = 0; life < 5 && Look("state") != "CustomLevelCompleteState"; ++life) {
      if (Look("state") == "CustomMenuState") {
        ReachMenu();
        StartLevel();
      } else if (!IsPlaying()) {
        Press("reviveButton");
        Until("GamePanel");
      }
      Do("bot 90");
      Step(2);
      if (IsPlaying()) break;
    }
    EXPECT_EQ(Look("state"), "CustomLevelCompleteState") << session->Look().dump();
  }
};

TEST_F(TutorialTest, TheBotGoesThroughEveryStepInOrderUnderItsHint) {
  const std::string hints[] = {
      "Get ready!",      "Tap him to grab!",     "Tap away to throw!",        "Hold on him to drill!",
      "Tap the rocket!", "Now aim at his head!", "Grab his head, then drill!"};
  constexpr int kNone = -1;
  std::vector<std::pair<int, int>> seen;
  // The room's banner keeps the hints back until it has gone, so a step is noted with the hint that follows it.
  const auto note = [&] {
    if (!IsPlaying() || Shows("Room clear!") || (!seen.empty() && seen.back().first == TutorialStep())) return;
    const auto* hint = std::ranges::find_if(hints, [&](const std::string& words) { return Shows(words); });
    seen.emplace_back(TutorialStep(), hint == std::end(hints) ? kNone : static_cast<int>(hint - hints));
  };
  StepSeconds(0.2);
  note();
  session->afterFrame.emplace_back([&](const engine::FrameCost&) { note(); });
  Do("bot 120 0.3");
  session->afterFrame.pop_back();
  Step(2);

  EXPECT_EQ(Look("state"), "CustomLevelCompleteState");
  const std::vector<std::pair<int, int>> expected = {{0, 0},     {1, 1}, {2, 2}, {3, 1},  {4, 3},  {5, kNone}, {6, 3},
                                                     {7, kNone}, {8, 0}, {9, 4}, {10, 5}, {11, 6}, {12, kNone}};
  EXPECT_EQ(seen, expected);
}

TEST_F(TutorialTest, DrillingTheHangingRocketEndsThePauseAndBringsAnother) {
  PlayUntilStep(Tutorial::kBulletCatch);
  // It hangs out of the drill's reach, so the test moves it nearer.
  gameplay::Bullet* rocket = nullptr;
  for (const auto& collider : engine::Physics::OverlapSphere(engine::Camera::Main()->GetNode()->Position(), 12)) {
    if (auto* bullet = collider->GetNode()->Get<gameplay::Bullet>()) rocket = bullet;
  }
  ASSERT_TRUE(rocket);
  rocket->GetNode()->SetPosition(engine::Camera::Main()->GetNode()->TransformPoint({0, 0, 2}));
  Step(3);
  session->finger.Down(engine::Vec2(options.size) / 2.0f);
  EXPECT_TRUE(StepUntil([&] { return TutorialStep() == Tutorial::kBossShot; }, 5));
  session->finger.Up();
  EXPECT_EQ(Look("paused"), false);
  EXPECT_TRUE(StepUntil([&] { return TutorialStep() == Tutorial::kBulletCatch; }, 15));
  ExpectWin();
}

TEST_F(TutorialTest, NoHintShowsBesideTheRoomsBannerAndTheHintOfTheStepComesBackAfterIt) {
  const std::string hints[] = {
      "Get ready!",      "Tap him to grab!",     "Tap away to throw!",        "Hold on him to drill!",
      "Tap the rocket!", "Now aim at his head!", "Grab his head, then drill!"};
  // A player who throws the second catch as well clears the room with "Get ready!" up for the walk to the next one.
  PlayUntilStep(Tutorial::kSecondRelease);
  ASSERT_TRUE(StepUntil([&] { return Look("player")["holding"] == true; }, 5));
  session->Tap(engine::Vec2(options.size) * engine::Vec2(0.5f, 0.2f));
  ASSERT_TRUE(StepUntil([&] { return TutorialStep() == Tutorial::kDrillStop; }, 5));
  ASSERT_TRUE(Shows("Get ready!"));

  ClearRoom();
  EXPECT_TRUE(Shows("Room clear!"));
  for (const std::string& hint : hints) EXPECT_FALSE(Shows(hint)) << hint;
  // It stays away while the banner closes, and is back for the walk on once the banner has gone.
  Press("btnOk");
  ASSERT_TRUE(StepUntil(
      [&] {
        if (!Shows("Room clear!")) return true;
        for (const std::string& hint : hints) EXPECT_FALSE(Shows(hint)) << hint << " beside the closing banner";
        return false;
      },
      1));
  ASSERT_EQ(TutorialStep(), Tutorial::kDrillStop);
  EXPECT_TRUE(Shows("Get ready!"));
}

class TutorialStepTest : public TutorialTest, public WithParamInterface<int> {
 protected:
  void SetUp() override {
    TutorialTest::SetUp();
    PlayUntilStep(GetParam());
    ASSERT_EQ(TutorialStep(), GetParam());
  }
};

TEST_P(TutorialStepTest, ItCanBeWonAfterRandomTouches) {
  engine::RandomGenerator random(GetParam());
  for (int touch = 0; touch < 20 && IsPlaying(); ++touch) {
    const Json targets = Look("targets");
    engine::Vec2 pixel(random.Range(0, 540), random.Range(120, 960));
    if (!targets.empty() && random.Value() < 0.6f) {
      const Json& target = targets[random.Range(0, static_cast<int>(targets.size()))];
      pixel = {target["x"].get<int>(), target["y"].get<int>()};
    }
    session->finger.Down(pixel);
    Step(random.Range(1, 20));
    session->finger.Up();
    Step(random.Range(1, 12));
  }
  ExpectWin();
}

TEST_P(TutorialStepTest, ItCanBeWonAfterADeath) {
  // Nothing can kill a newcomer at most of these steps, so the blow is dealt from outside.
  Service<engine::SignalBus>().Fire(gameplay::PlayerGetDamageSignal{100000, gameplay::DeathType::NPC});
  AwaitDefeat();
  ExpectWin();
}

TEST_P(TutorialStepTest, ItCanBeWonAfterARestart) {
  if (CanPress("btnOk")) Press("btnOk");
  Press("restartButton");
  Until("CustomMenuState");
  ExpectWin();
}

INSTANTIATE_TEST_SUITE_P(Steps, TutorialStepTest, Range<int>(Tutorial::kFirstStop, Tutorial::kOver + 1));

}  // namespace
