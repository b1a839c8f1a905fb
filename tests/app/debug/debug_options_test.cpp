#include <set>

#include "app/debug/overlay_reader.h"
#include "app/debug/slowmo_toggler.h"
#include "app/debug/test_ability.h"
#include "event/scheduling/level_event_data.h"
#include "event/waves/turret/turret_view.h"
#include "framework/core/ads/ads.h"
#include "framework/game_core/game_core_config.h"
#include "framework/storage/user.h"
#include "gameplay/skins/skin_data.h"
#include "gameplay/util/custom_game_config.h"
#include "play/arena_test.h"

namespace app {
namespace {

using gameplay::EAbilityType;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using TextPlace = testing_support::OverlayReader::Place;

/// The overlay's pages, as it heads them.
constexpr const char* kCategories[] = {"Ads", "Analytics", "Event", "Game", "Language", "Tools", "User"};

/// Works the debug overlay as a tester does: opens it with its key, finds each option by the text that it draws, and
/// touches it there.
class DebugOptionsTest : public testing_support::ArenaTest {
 protected:
  void SetUp() override {
    if (!CLAWBIT_DEV) GTEST_SKIP() << "Only development builds have the overlay";
    options.drawing = engine::Drawing::OnRequest;
  }

  void OpenMenu() {
    Launch();
    Until("playButton");
  }
  template <class T>
  static T& Game() {
    return *engine::Scenes::Find("GameScene")->GetContainer().Resolve<T>();
  }

  /// Opens the overlay if it is closed, and leaves only that category unfolded. Each opening begins with all unfolded.
  void Show(std::string_view category) {
    if (!open) {
      Do("overlay");
      Step(2);
      open = true;
      folded.clear();
    }
    // Folding from the top brings the headings below into view.
    for (bool tapped = true; tapped;) {
      tapped = false;
      Read();
      for (const std::string_view other : kCategories) {
        if (other == category || folded.contains(other)) continue;
        const std::vector<TextPlace> headings = reader.FindAll(other);
        if (headings.empty()) continue;
        Touch(reader.Find(other).Centre());
        folded.insert(other);
        tapped = true;
        break;
      }
    }
    if (folded.erase(category) != 0) Tap(category);
  }
  void Close() {
    if (std::exchange(open, false)) Do("overlay");
    Step(2);
  }

  void Read() { reader.Read(Screenshot()); }
  void Touch(engine::Vec2 pixel) {
    session->Tap(pixel);
    Step(3);
  }
  /// Taps a button, or the label of a switch.
  void Tap(std::string_view name) {
    Read();
    Touch(reader.Find(name).Centre());
  }
  /// The place of a field's step button, "+" or "-", on the line of its label.
  TextPlace StepButton(std::string_view name, std::string_view sign) {
    Read();
    const TextPlace label = reader.Find(name);
    return reader.Find(sign, static_cast<int>(label.low.x) - 80, static_cast<int>(label.low.x),
                       static_cast<int>(label.low.y) - 3, static_cast<int>(label.low.y) + 4);
  }
  void StepField(std::string_view name, std::string_view sign, int times) {
    for (int i = 0; i < times; ++i) Touch(StepButton(name, sign).Centre());
  }
  /// Touches the box of a number field, left of its step buttons, and types over what it holds.
  void Type(std::string_view name, const std::string& text) {
    const TextPlace minus = StepButton(name, "-");
    Touch({minus.low.x - 40, minus.Centre().y});
    session->host.SendText("\b" + text + "\n");
    Step(text.size() + 6);
  }
  /// Whether the text is written on the line of that label, left of it.
  bool ShowsBeside(std::string_view name, std::string_view text) {
    Read();
    const TextPlace label = reader.Find(name);
    return !reader
                .FindAll(text, 0, static_cast<int>(label.low.x), static_cast<int>(label.low.y) - 3,
                         static_cast<int>(label.low.y) + 4)
                .empty();
  }

  testing_support::OverlayReader reader;
  bool open = false;
  std::set<std::string_view> folded;
};

TEST_F(DebugOptionsTest, FieldsAndSkinsAreStored) {
  OpenMenu();
  Show("User");
  Type("CoinsCount", "123");
  Show("Event");
  Type("SessionNumber", "8");
  Show("Game");
  StepField("DefeatType", "+", 2);
  EXPECT_EQ(Game<gameplay::CustomGameConfig>().defeatType, 1);
  for (const auto& [typed, stored] : {std::pair{"5", 1}, {"-3", 0}}) {
    Type("DefeatType", typed);
    EXPECT_EQ(Game<gameplay::CustomGameConfig>().defeatType, stored) << typed;
  }
  Tap("UnlockAllSkins");
  // The level number is kept only by the save after it.
  Type("LevelNumber", "3");
  EXPECT_TRUE(ShowsBeside("LevelId", Game<framework::GameCoreConfig>().LevelsConfig->GetLevelConfig(2).LevelId));
  Tap("UserSave");
  Close();

  OpenMenu();
  EXPECT_EQ(Game<event::LevelEventData>().SessionNumber(), 8);
  EXPECT_EQ(Game<framework::User>().CoinsCount(), 123);
  EXPECT_EQ(Game<framework::User>().Data().CurrentLevelIndex.Value(), 2);
  for (const auto& kind : Game<gameplay::SkinsConfig>().data) {
    const auto& skins = Game<gameplay::SkinData>();
    for (const auto& skin : kind.Data) EXPECT_TRUE(skins.IsUnlocked(kind.SkinType, skin.Id)) << skin.Id;
    EXPECT_EQ(skins.EquippedId(kind.SkinType), kind.Data.back().Id);
  }
  Show("Game");
  EXPECT_TRUE(ShowsBeside("LevelNumber", "3"));
}

TEST_F(DebugOptionsTest, TheEventIsStartedPassedAndStopped) {
  OpenMenu();
  Show("Event");
  Tap("StartEvent");
  Close();
  Until("EventPreviewPanel");
  Show("Event");
  Tap("PassAllLevels");
  Close();
  Press("startButton");
  Until("EventRewardSkinPanel");
  Show("Event");
  Tap("StopEvent");
  EXPECT_FALSE(Game<event::LevelEventData>().Data().EventShowing);
}

TEST_F(DebugOptionsTest, TheLanguageIsSwitched) {
  OpenMenu();
  StepSeconds(1);
  const auto english = Texts();
  Show("Language");
  Tap("SetChinese");
  EXPECT_NE(Texts(), english);
  Tap("SetEnglish");
  EXPECT_EQ(Texts(), english);
}

TEST_F(DebugOptionsTest, ALevelIsReloadedFailedRestartedAndWon) {
  OpenMenu();
  Show("Game");
  Type("LevelNumber", "2");
  Tap("ReloadLevel");
  StepSeconds(1);
  EXPECT_TRUE(engine::Scenes::Find("Level02"));
  Close();

  Press("playButton");
  Until("GamePanel");
  Show("Game");
  Tap("FailLevel");
  Until("CustomLevelFailState");
  Tap("RestartLevel");
  Until("CustomSubLevelStartState");
  Tap("CompleteLevel");
  Until("ResultPanel");
}

TEST_F(DebugOptionsTest, AdsAnalyticsAndToolsAreReachedAndNoButtonLeavesTheMenuBroken) {
  OpenMenu();
  Show("Ads");
  TakeOutputs("ad");
  Tap("ShowRewardedVideo");
  EXPECT_THAT(TakeOutputs("ad"), SizeIs(1));
  for (const char* name : {"IsSkipRewardedVideo", "IsSkipInterstitial"}) Tap(name);
  EXPECT_TRUE(Game<framework::IAds>().IsSkipRewardedVideo() && Game<framework::IAds>().IsSkipInterstitial());
  Tap("IsSkipInterstitial");
  EXPECT_FALSE(Game<framework::IAds>().IsSkipInterstitial());

  Show("Analytics");
  Tap("TestEvent");
  EXPECT_THAT(TakeOutputNames("analytics"), Contains("test_event"));

  // The game has no banner, no interstitial and none of these modules, and there is no arena for a turret.
  Show("Ads");
  for (const char* name : {"DisplayBanner", "HideBanner", "ShowInterstitial", "ClearInterstitialTimer"}) Tap(name);
  Show("Game");
  for (const char* name : {"FortuneWheelModule", "BonusProgressGiftModule", "GiftsModule"}) Tap(name);
  Show("Event");
  Tap("WannaMyDrone");
  EXPECT_THAT(engine::Scenes::GetAll<event::TurretView>(), IsEmpty());
  Close();
  Press("playButton");
  Until("GamePanel");

  // The tester's error comes at once and then every 61st frame, and the game goes on.
  Show("Tools");
  Tap("TestCrash");
  EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::HasSubstr("test exception please ignore")));
  Close();
  Step(61);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::HasSubstr("test exception please ignore")));
  Until("GamePanel");
}

TEST_F(DebugOptionsTest, AnArenaGetsItsTurretBeyondTheLimit) {
  OpenMenu();
  Show("Event");
  Tap("StartEvent");
  Close();
  for (const std::string panel : {"EventPreviewPanel", "EventMapPanel"}) {
    Until(panel);
    StepSeconds(1.5);
    Press(panel + "/startButton");
  }
  Until("EventGamePanel");
  Show("Event");
  Tap("WannaMyDrone");
  Tap("WannaMyDrone");
  EXPECT_THAT(engine::Scenes::GetAll<event::TurretView>(), SizeIs(2));
}

using SceneToolsTest = testing_support::ArenaTest;

TEST_F(SceneToolsTest, UseAbilitiesWithinTheirLimitsAndSlowTheGame) {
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
