#include "app/debug/slowmo_toggler.h"
#include "app/debug/test_ability.h"
#include "engine/platform/debug_overlay.h"
#include "event/scheduling/event_config.h"
#include "event/scheduling/level_event_data.h"
#include "event/waves/turret/turret_view.h"
#include "framework/core/ads/ads.h"
#include "framework/storage/user.h"
#include "gameplay/skins/skin_data.h"
#include "gameplay/util/custom_game_config.h"
#include "play/arena_test.h"

namespace app {
namespace {

using engine::DebugValue;
using gameplay::EAbilityType;
using testing::Contains;
using testing::IsEmpty;
using testing::SizeIs;

class DebugOptionsTest : public testing_support::ArenaTest {
 protected:
  void OpenMenu() {
    Launch();
    Until("playButton");
  }
  static engine::DebugOption Option(std::string_view name) {
    return engine::Global<engine::DebugOverlay>().Option(name);
  }
  template <class T>
  static T& Game() {
    return *engine::Scenes::Find("GameScene")->GetContainer().Resolve<T>();
  }
};

TEST_F(DebugOptionsTest, FieldsAndSkinsAreStored) {
  OpenMenu();
  for (const auto& [written, stored] : {std::pair{5, 1}, {-3, 0}}) {
    Option("DefeatType").set(written);
    EXPECT_EQ(Game<gameplay::CustomGameConfig>().defeatType, stored);
  }
  Option("SessionNumber").set(8);
  Option("UnlockAllSkins").press();
  Option("CoinsCount").set(123.0);
  Option("LevelNumber").set(3);
  Option("UserSave").press();

  OpenMenu();
  EXPECT_EQ(Option("SessionNumber").get(), DebugValue(8));
  EXPECT_EQ(Game<framework::User>().CoinsCount(), 123);
  EXPECT_EQ(Option("LevelNumber").get(), DebugValue(3));
  for (const auto& kind : Game<gameplay::SkinsConfig>().data) {
    const auto& skins = Game<gameplay::SkinData>();
    for (const auto& skin : kind.Data) EXPECT_TRUE(skins.IsUnlocked(kind.SkinType, skin.Id)) << skin.Id;
    EXPECT_EQ(skins.EquippedId(kind.SkinType), kind.Data.back().Id);
  }
}

TEST_F(DebugOptionsTest, TheEventIsStartedPassedAndStopped) {
  OpenMenu();
  Option("StartEvent").press();
  Until("EventPreviewPanel");
  Option("PassAllLevels").press();
  Press("startButton");
  Until("EventRewardSkinPanel");
  Option("StopEvent").press();
  EXPECT_FALSE(Game<event::LevelEventData>().Data().EventShowing);
}

TEST_F(DebugOptionsTest, TheLanguageIsSwitched) {
  OpenMenu();
  StepSeconds(1);
  const auto english = Texts();
  Option("SetChinese").press();
  Step();
  EXPECT_NE(Texts(), english);
  Option("SetEnglish").press();
  Step();
  EXPECT_EQ(Texts(), english);
}

TEST_F(DebugOptionsTest, ALevelIsReloadedFailedRestartedAndWon) {
  OpenMenu();
  const DebugValue firstId = Option("LevelId").get();
  Option("LevelNumber").set(2);
  EXPECT_NE(Option("LevelId").get(), firstId);
  Option("ReloadLevel").press();
  StepSeconds(1);
  EXPECT_TRUE(engine::Scenes::Find("Level02"));

  Press("playButton");
  Until("GamePanel");
  Option("FailLevel").press();
  Until("CustomLevelFailState");
  Option("RestartLevel").press();
  Until("CustomSubLevelStartState");
  Option("CompleteLevel").press();
  Until("ResultPanel");
}

TEST_F(DebugOptionsTest, AdsAndAnalyticsAreReachedAndNoButtonLeavesTheMenuBroken) {
  OpenMenu();
  TakeOutputs("ad");
  Option("ShowRewardedVideo").press();
  Option("TestEvent").press();
  EXPECT_THAT(TakeOutputs("ad"), SizeIs(1));
  EXPECT_THAT(TakeOutputNames("analytics"), Contains("test_event"));
  Option("IsSkipRewardedVideo").set(true);
  Option("IsSkipInterstitial").set(true);
  EXPECT_TRUE(Game<framework::IAds>().IsSkipRewardedVideo() && Game<framework::IAds>().IsSkipInterstitial());

  // The game has no banner, no interstitial and none of these modules, and there is no arena for a turret.
  for (const char* name : {"DisplayBanner", "HideBanner", "ShowInterstitial", "ClearInterstitialTimer", "WannaMyDrone",
                           "FortuneWheelModule", "BonusProgressGiftModule", "GiftsModule"}) {
    Option(name).press();
    StepSeconds(0.5);
  }
  EXPECT_THAT(engine::Scenes::GetAll<event::TurretView>(), IsEmpty());
  Press("playButton");
  Until("GamePanel");
}

TEST_F(DebugOptionsTest, AnArenaGetsItsTurretBeyondTheLimit) {
  OpenMenu();
  Option("StartEvent").press();
  for (const std::string panel : {"EventPreviewPanel", "EventMapPanel"}) {
    Until(panel);
    StepSeconds(1.5);
    Press(panel + "/startButton");
  }
  Until("EventGamePanel");
  Option("WannaMyDrone").press();
  Option("WannaMyDrone").press();
  EXPECT_THAT(engine::Scenes::GetAll<event::TurretView>(), SizeIs(2));
}

TEST_F(DebugOptionsTest, TheSceneToolsUseAbilitiesWithinTheirLimitsAndSlowTheGame) {
  sceneNodes = {R"({"name": "Tools", "components": {"TestAbility": {}, "SlowmoToggler": {}}})"};
  OpenArena({Filler()});
  const auto abilities = Find<TestAbility>("Tools");
  abilities->TestImproveFire();
  abilities->TestFire();
  abilities->TestFire();
  EXPECT_FALSE(Ability(EAbilityType::ImproveFire).Activated());
  EXPECT_EQ(Ability(EAbilityType::Fire).UsedTime(), 1);

  for (const bool slow : {true, false}) {
    Find<SlowmoToggler>("Tools")->Slowmo(slow);
    EXPECT_EQ(engine::Time::Scale(), slow ? 0.25f : 1);
  }
}

}  // namespace
}  // namespace app
