/*
 * Checks the menu around the levels: its sounds, settings, back key and ads, and how these differ
 * by channel. Ads are compared as ordered lists of openings and closings, so a test takes those of
 * the launch first if it wants only what its own presses cause.
 */
#include "engine/scene/scene.h"
#include "flow/screens/toolkit/panel_requests.h"
#include "framework/ui/ui_manager.h"
#include "gameplay/util/ui_panels.h"
#include "play/main_road.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class MenuTest : public testing_support::MainRoadTest {
 protected:
  // Waits for the panel on its way in and out, so that the next press meets a menu that is not
  // covered.
  void PressInSettings(const std::string& button) {
    Press("settingsBtn");
    StepSeconds(0.4);
    Press(button);
    Press("closeButton");
    StepSeconds(0.4);
  }
};

TEST_F(MenuTest, TheMenuOpensWithMusicAndTheDistributorsAds) {
  LaunchToMenu();
  EXPECT_THAT(Texts(), Contains("Level 1"));
  EXPECT_THAT(TakeOutputNames("sound"), ElementsAre("BGM"));
  EXPECT_THAT(TakeAds(), ElementsAre("+mini_video", "+banner"));
  EXPECT_THAT(TakeLines("statistic"), ElementsAre("app_loading_show", "app_home_show"));
  Press("settingsBtn");
  Step(2);
  EXPECT_THAT(TakeOutputNames("sound"), ElementsAre("ButtonClick"));
}

TEST_F(MenuTest, SoundAndVibrationEachStayOffAcrossARestart) {
  // Saves are forgotten once per case and not between its two launches, as the switched-off
  // setting has to survive the second.
  for (const auto& [toggle, silenced, other] :
       {std::tuple("soundButton", "sound", "haptic"), {"hapticButton", "haptic", "sound"}}) {
    SCOPED_TRACE(toggle);
    ForgetSaves();
    LaunchToMenu();
    PressInSettings(toggle);
    // Drops what the toggling itself caused.
    TakeOutputs("sound");
    TakeOutputs("haptic");

    LaunchToMenu();
    Press("playButton");
    StepSeconds(0.5);
    EXPECT_THAT(TakeOutputs(silenced), IsEmpty());
    EXPECT_THAT(TakeOutputs(other), testing::Not(IsEmpty()));
    Quit();
  }
}

TEST_F(MenuTest, TheBackKeyPausesTheGameUntilThePlayerStaysOrQuits) {
  LaunchToMenu();
  TakeAds();
  Do("back");
  Until("closeExitButton");
  // A second press of the key must neither close the dialogue nor let time run on.
  Do("back");
  Step(10);
  EXPECT_EQ(Look("timeScale"), 0);
  EXPECT_FALSE(CanPress("playButton"));
  Press("closeExitButton");
  EXPECT_EQ(Look("timeScale"), 1);
  // Covers opening and closing in one list: the menu's two ads go away and come back.
  EXPECT_THAT(TakeAds(), ElementsAre("-mini_video", "+exit_game", "+load_msg", "-banner",  //
                                     "+mini_video", "-load_msg", "+banner"));

  Press("playButton");
  Until("GamePanel");
  Do("back");
  Press("closeGameButton");
  EXPECT_TRUE(session->HasEnded());
}

TEST_F(MenuTest, TheSettingsAndTheBannerDifferByChannel) {
  const Lines usual = {"-mini_video", "+load_msg", "-banner", "-load_msg", "+banner", "+mini_video"};
  const Lines bannerStays = {"-mini_video", "+load_msg", "-load_msg", "+mini_video"};
  // Held as strings, so that the comparisons below go by text and not by pointer.
  for (const std::string channel : {"", "oppo", "vivo", "huawei"}) {
    SCOPED_TRACE(channel);
    options.channel = channel;
    LaunchToMenu();
    TakeAds();
    Press("settingsBtn");
    StepSeconds(0.4);
    EXPECT_EQ(CanPress("userFeedbackButton"), channel == "vivo");
    // The comparison serves as a count: once on oppo, otherwise not at all.
    EXPECT_THAT(Texts(), Contains(testing::StartsWith("Support")).Times(channel == "oppo"));
    Press("closeButton");
    EXPECT_EQ(TakeAds(), channel == "huawei" ? bannerStays : usual);
  }
}

TEST_F(MenuTest, AGearThatIsComingBackWhileTheLastOneLeavesCanStillBeSentAway) {
  LaunchToMenu();
  auto& ui = *engine::Scenes::Persistent().GetAll<framework::UIManager>().at(0);
  const std::string gear = gameplay::UIPanels::SettingsPanel;
  ui.HidePanel(gear);
  ASSERT_TRUE(StepUntil([&] { return !ui.IsShow(gear); }));
  // Makes sure of the awkward moment: the panel no longer counts as shown, yet its object is still
  // there. No step passes between the next two requests, so the hiding must cancel a showing that
  // has barely begun.
  ASSERT_TRUE(ui.TryGetPanel(gear));
  flow::ShowUnlessShown(ui, gear);
  flow::HideIfShown(ui, gear);
  StepSeconds(2);
  EXPECT_FALSE(ui.TryGetPanel(gear)) << "It would cover the shop's only way out";
}

}  // namespace
