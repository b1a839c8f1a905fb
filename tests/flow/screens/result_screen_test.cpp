/*
 * Tests what the player meets when a level ends: the multiplier table and wheel as plain objects,
 * then the result module inside the launched game. A StockResultTest writes its content first,
 * calls Boot to reach the menu, then Open with a win or a loss, which fills the shared args and
 * shows the module. From there it taps buttons, lets game time pass and checks texts, panels,
 * coins, the refusal count and offer analytics. The module's outcome arrives as a request for the
 * menu or for a restart, and the fixture counts both, so a double tap that acted twice shows up as
 * a wrong count.
 */
#include "engine/assets/assets.h"
#include "engine/ui/image.h"
#include "flow/screens/result/level_multipliers_config.h"
#include "flow/screens/result/result_screen_config.h"
#include "flow/screens/result/result_screen_data.h"
#include "flow/screens/result/result_screen_module.h"
#include "flow/screens/result/widgets/multiplier_wheel_data.h"
#include "flow/screens/result/widgets/stars_widget.h"
#include "flow/screens/result/widgets/widget_records.h"
#include "framework/game_core/state_manager_proxy.h"
#include "framework/modules/registry/modules_controller.h"
#include "framework/ui/ui_manager.h"
#include "gameplay/util/ui_panels.h"
#include "play/level_road.h"
#include "support/engine_test.h"

namespace {

using namespace flow;
using namespace testing;
using namespace testing_support;

using MultipliersTest = EngineTest;

TEST_F(MultipliersTest, TheTableGivesItsRowsAndRepeatsPastItsEndAsOftenAsConfigured) {
  LevelMultipliersConfig config;
  // With no table configured the multiplier is 1, which leaves a profit as it is.
  EXPECT_EQ(config.GetLevelMultiplier(0, 0), 1);
  config.SetJsonToConfig("levels_multipliers_config_list",
                         R"([{"level": 0, "multipliers": [2, 3]}, {"level": 4, "multipliers": [5]}])");
  // Past the last row, level 4, the result may be the first multiplier of either row, so 2 or 5.
  // The 3 is not accepted, because the cases that use this matcher have no refusals.
  const auto drawn = AnyOf(2, 5);
  // With every at 2, level 5 repeats the table and level 6 does not; at 1 or -1 level 6 does. Zero
  // turns repeats off, so level 5 gives 1. Levels 2 and 3 are gaps inside the table and also give
  // 1. Seven refusals on a row of two values still find one, the 3.
  const struct {
    int every, level, refusals;
    Matcher<int> multiplier;
  } cases[] = {{2, 0, 0, 2}, {2, 0, 7, 3}, {2, 2, 0, 1},     {2, 4, 0, 5}, {2, 5, 0, drawn},
               {2, 6, 0, 1}, {0, 5, 0, 1}, {1, 6, 0, drawn}, {1, 3, 0, 1}, {-1, 6, 0, drawn}};
  for (const auto& [every, level, refusals, multiplier] : cases) {
    config.m_showMultiplierEachLevel = every;
    EXPECT_THAT(config.GetLevelMultiplier(level, refusals), multiplier) << "level " << level << ", every " << every;
  }
}

TEST_F(MultipliersTest, ATableWithANegativeMultiplierIsRefused) {
  LevelMultipliersConfig config;
  config.SetJsonToConfig("levels_multipliers_config_list", R"([{"level": 0, "multipliers": [2]}])");
  // One bad row rejects the whole list. The row for level 0 would have changed the result to 0,
  // yet the earlier 2 stays. The single warning names level 3, so a zero does not count as
  // negative.
  config.SetJsonToConfig("levels_multipliers_config_list",
                         R"([{"level": 0, "multipliers": [0]}, {"level": 3, "multipliers": [4, -2]}])");
  EXPECT_EQ(config.GetLevelMultiplier(0, 0), 2);
  EXPECT_THAT(log.TakeWarnings(), ElementsAre(HasSubstr("level 3 has a negative multiplier")));
}

TEST_F(MultipliersTest, TheWheelTakesTheFirstSectorThatHoldsTheAngle) {
  // Both ends of a sector belong to it. An angle of -30 lies in the first two sectors and takes
  // the 4 of the earlier one, so their order matters. 30.5 falls between 30 and 31, where no
  // sector holds it, and gives the fallback of 2.
  const MultiplierWheelData wheel{.angleMultipliers = {{-90, -30, 4}, {-30, 30, 5}, {31, 90, 3}}};
  for (const auto& [angle, multiplier] : {std::pair{-30.0f, 4}, {30, 5}, {30.5f, 2}, {90, 3}}) {
    EXPECT_EQ(wheel.GetMultiplierBy(angle), multiplier) << angle;
  }
}

/// The module with the stock panels, opened over the menu as a level's end would open it.
class StockResultTest : public LevelRoadTest {
 protected:
  void SetUp() override {
    WriteContent("templates/ui/result/result_panel.json", R"({"template": "ui/result/stock/result_panel"})");
    UseShortLevel();
  }
  // Kept out of SetUp so that a test can replace templates, configs or the catalogue before the
  // game launches and reads them. The last line discards the analytics of the launch, leaving the
  // test with its own.
  void Boot() {
    LaunchToMenu();
    auto& proxy = Service<framework::StateManagerProxy>();
    proxy.OnReturnToMenuEvent.Add(&proxy, [this] { ++menuRequests; });
    proxy.OnLevelRestartEvent.Add(&proxy, [this] { ++restartRequests; });
    TakeOutputs("analytics");
  }
  // The same args object serves each opening in a test, so what one opening put there,
  // RestartsCount included, is still there for the next unless set again. The signal is fired
  // before the module is shown, and the 0.8 seconds let the screen come in.
  void Open(bool win, double profit = 0) {
    args->IsWin = win;
    Add<MoneyProfitData>().SoftMoneyProfit = profit;
    Service<engine::SignalBus>().Fire(*args);
    Service<framework::ModulesController>().TryShowModule(ResultScreenModule::kName, args);
    StepSeconds(0.8);
  }
  template <class T>
  T& Add() {
    return *args->GetOrCreateWidgetArgs<T>();
  }

  static engine::Node& Panel() {
    return *Service<framework::UIManager>().TryGetPanel(gameplay::UIPanels::ResultPanel)->GetNode();
  }
  static int Refusals() { return Service<ResultScreenData>().Data().ProfitMultiplierTryIndex; }
  bool IsUp(const std::string& panel) const { return std::ranges::count(Look("panels"), Json(panel)) > 0; }
  // The extra steps let the request that follows the closing arrive before the caller reads the
  // counters. A failed ASSERT leaves just this helper, so the calling test carries on.
  void AwaitClose() {
    ASSERT_TRUE(StepUntil([&] { return !IsUp("ResultPanel"); }, 5));
    Step(5);
  }
  /// A loss with restarts left to give for free: the restart panel comes up, showing only the one restart button, and
  /// a double tap on it restarts.
  void RestartForFree(const std::string& button) {
    args->RestartsCount = 2;
    Open(false);
    EXPECT_TRUE(IsUp("RestartPanel"));
    // Checks both directions: the default button can be pressed when it is the expected one, and
    // cannot when the small button stands in for it.
    EXPECT_EQ(CanPress("m_reviveDefaultButton"), button == "m_reviveDefaultButton");
    DoubleTap(button);
    StepSeconds(1);
  }
  // Taking empties the recorded analytics, so a call covers what happened since the previous one.
  // Names without the offer_ prefix are dropped and lost to later checks.
  Lines TakeOffers() {
    Lines names = TakeOutputNames("analytics");
    std::erase_if(names, [](const std::string& name) { return !name.starts_with("offer_"); });
    return names;
  }

  std::shared_ptr<framework::SessionArgs> args = std::make_shared<framework::SessionArgs>();
  int menuRequests = 0;
  int restartRequests = 0;
};

TEST_F(StockResultTest, WidgetsShowTheirRecordsAndEachQueueMovesOnWhenAWidgetHides) {
  Boot();
  auto& accuracy = Add<AccuracyData>();
  std::tie(accuracy.StartProgress, accuracy.EndProgress, accuracy.MaxProgress, accuracy.IsAnimate) =
      std::tuple(20.f, 80.f, 100.f, true);
  auto& stars = Add<StarsWidgetData>();
  std::tie(stars.AllStarsCount, stars.ActiveStarsCount, stars.IsAnimate) = std::tuple(3, 2, true);
  Add<TargetParameterWidgetData>().TargetParameterValue = 3.5f;
  Add<LeaderboardPositionData>().Position = 2;
  // The record below gets a pointer into this template, so the local keeps the template loaded for
  // as long as the screen shows the model.
  const auto model = engine::Assets::Load<engine::Template>("skins/previews/drill_classic");
  Add<ModelData>().Model3d = &model->Prototype();
  Open(true);
  // The target value belongs to a later widget in its queue, so it must still be missing 0.8
  // seconds after opening, while the title and the position are already up.
  EXPECT_THAT(Texts(), AllOf(IsSupersetOf({"You win!", "2nd"}), Not(Contains("3.50 CpS"))));
  EXPECT_FALSE(Panel().Find("Crown")->IsActive());
  // The model placed in the slot has to take over the layer of the slot.
  EXPECT_EQ(Panel().Find("Slot")->Child(0)->Layer(), Panel().Find("Slot")->Layer());

  // The accuracy runs from 20 to 80 out of 100, so its label ends at 80%. The target value follows
  // within a further second, once the queue has moved on.
  EXPECT_TRUE(StepUntil([&] { return Shows("80%"); }, 1.5));
  EXPECT_TRUE(StepUntil([&] { return Shows("3.50 CpS"); }, 1));
  std::vector<float> lit;
  for (const auto* star : Panel().GetAllInChildren<UIStarElement>())
    lit.push_back(star->GetNode()->Find("Lit")->LocalScale().x);
  // Two of three stars are active: their Lit nodes have grown to full scale and the third stays at
  // zero.
  EXPECT_THAT(lit, ElementsAre(1, 1, 0));

  // With nothing to pay, the money widget has made way for the next button.
  DoubleTap("m_nextButton");
  AwaitClose();
  EXPECT_EQ(menuRequests, 1);
  EXPECT_EQ(Coins(), 0);
}

TEST_F(StockResultTest, RefusingTheMultiplierRaisesTheNextOfferAndAcceptingPaysItOnce) {
  Boot();
  Service<framework::User>().Data().CurrentLevelNumber = 2;
  Open(true, 100);
  // The first offer is x2 on a profit of 100, hence the 200. Refusing it pays the plain 100 and
  // raises the refusal count, which picks the multiplier of the next offer.
  EXPECT_THAT(Texts(), IsSupersetOf({"x2", "200"}));
  DoubleTap("m_NoThanksButton");
  AwaitClose();
  EXPECT_EQ(Coins(), 100);
  EXPECT_EQ(Refusals(), 1);

  Open(true, 100);
  // The position is noted while the button can still be found. Tapping that pixel after accepting
  // checks that a late refusal neither pays again nor counts as a skip.
  const engine::Vec2 refuse = PixelOf("m_NoThanksButton");
  DoubleTap("m_multiplierYesButton");
  session->Tap(refuse);
  AwaitClose();
  // 100 from the refused offer plus 100 times 3 from the accepted one. Accepting also sets the
  // refusal count back to 0.
  EXPECT_EQ(Coins(), 100 + 300);
  EXPECT_EQ(Refusals(), 0);
  EXPECT_EQ(menuRequests, 2);
  EXPECT_THAT(TakeOffers(),
              ElementsAre("offer_show_popup", "offer_skip_popup", "offer_show_popup", "offer_accept_popup"));
}

TEST_F(StockResultTest, ReplayingRestartsOnceAndDoesNotAlsoReturnToTheMenu) {
  Boot();
  // An empty table means there is no multiplier to offer, so the money widget shows its continue
  // and replay buttons instead of the accept and refuse pair.
  Service<LevelMultipliersConfig>().m_levelMultipliersItems.clear();
  Open(true, 100);
  EXPECT_TRUE(CanPress("m_noMultiplierContinue"));
  EXPECT_FALSE(CanPress("m_NoThanksButton"));
  DoubleTap("m_noMultiplierReplay");
  AwaitClose();
  EXPECT_EQ(restartRequests, 1);
  EXPECT_EQ(menuRequests, 0);
}

TEST_F(StockResultTest, ALossOffersARestartForAVideoOrForFreeAndTheCountdownRefuses) {
  Boot();
  Open(false);
  EXPECT_TRUE(IsUp("LosePanel"));
  // The video outlasts the countdown.
  ASSERT_TRUE(StepUntil([&] { return Shows("1"); }, 5));
  // Brings the countdown close to its end before the tap. If it kept running during the video it
  // would expire there, and a skip would appear among the offers checked below.
  StepSeconds(0.8);
  DoubleTap("m_reviveDefaultButton");
  StepSeconds(1.5);
  EXPECT_EQ(restartRequests, 1);
  EXPECT_THAT(TakeOffers(), ElementsAre("offer_show_popup", "offer_accept_popup"));

  RestartForFree("m_reviveDefaultButton");
  EXPECT_EQ(restartRequests, 2);
  // A free restart reports that the offer was shown, but no acceptance, unlike the restart paid
  // for with a video.
  EXPECT_THAT(TakeOffers(), ElementsAre("offer_show_popup"));

  args->RestartsCount = 0;
  Open(false);
  // With no restarts left, nobody taps and the countdown refuses by itself, which leads on to the
  // result panel. That panel stays open, so the menu has not been requested yet.
  Until("ResultPanel", 5.5);
  StepSeconds(0.5);
  EXPECT_TRUE(Shows("You lose"));
  EXPECT_THAT(TakeOffers(), ElementsAre("offer_show_popup", "offer_skip_popup"));
  EXPECT_EQ(menuRequests, 0);
}

TEST_F(StockResultTest, TheShortAndSmallButtonsDoWhatTheFullSizedOnesDo) {
  WriteContent("templates/ui/result/result_panel.json", R"({"template": "ui/result/stock/result_panel",
    "overrides": {"MoneyWidget": {"components": {"MoneyProfitWidget": {"m_isShortNoMultiplier": true}}}}})");
  // The two small variants are new templates, and they come up because the catalogue below lists
  // their keys under the ids of LosePanel and RestartPanel. That list goes through fmt, so its
  // literal braces are doubled and the ids must be passed in the order of the placeholders.
  WriteContent(
      "templates/ui/result/small_lose_panel.json",
      R"({"template": "ui/result/stock/lose_panel", "components": {"LosePanel": {"m_isReviveButtonSmall": true}}})");
  WriteContent("templates/ui/result/small_restart_panel.json", R"({"template": "ui/result/stock/restart_panel",
    "components": {"RestartPanel": {"m_isReviveButtonSmall": true}}})");
  // The game's list of these panels, but for the two offers.
  WriteContent(
      "catalogue/level_screens.json",
      fmt::format(R"([
    {{"key": "ui/hud/game_panel", "id": "{}", "labels": ["Preload"]}},
    {{"key": "ui/tracker/tracker_panel", "id": "{}", "labels": ["Preload"]}},
    {{"key": "ui/defeat/defeat_panel_a", "id": "{}", "labels": ["Preload"]}}, {{"key": "ui/defeat/defeat_panel_b", "id": "{}"}},
    {{"key": "ui/result/result_panel", "id": "{}", "labels": ["Preload"]}},
    {{"key": "ui/result/small_lose_panel", "id": "{}"}}, {{"key": "ui/result/small_restart_panel", "id": "{}"}}])",
                  gameplay::UIPanels::GamePanel, gameplay::UIPanels::ProgressTrackerPanel,
                  gameplay::UIPanels::DefeatPanel_A, gameplay::UIPanels::DefeatPanel_B, gameplay::UIPanels::ResultPanel,
                  gameplay::UIPanels::LosePanel, gameplay::UIPanels::RestartPanel));
  Boot();
  Service<LevelMultipliersConfig>().m_levelMultipliersItems.clear();
  Open(true, 100);
  EXPECT_TRUE(CanPress("m_noMultiplierReplayShort"));
  EXPECT_FALSE(CanPress("m_noMultiplierContinue") || CanPress("m_noMultiplierReplay"));
  DoubleTap("m_noMultiplierReplayShort");
  AwaitClose();
  EXPECT_EQ(restartRequests, 1);
  Open(true, 100);
  DoubleTap("m_noMultiplierContinueShort");
  AwaitClose();
  EXPECT_EQ(menuRequests, 1);
  EXPECT_EQ(Coins(), 100);

  // Discards any offers reported by the two wins, so that the check after the loss sees its own.
  TakeOffers();
  Open(false);
  EXPECT_FALSE(CanPress("m_reviveDefaultButton"));
  DoubleTap("m_reviveSmallButton");
  StepSeconds(2.5);
  EXPECT_EQ(restartRequests, 2);
  EXPECT_THAT(TakeOffers(), ElementsAre("offer_show_popup", "offer_accept_popup"));

  RestartForFree("m_reviveSmallButton");
  EXPECT_EQ(restartRequests, 3);
  EXPECT_EQ(menuRequests, 1);
}

TEST_F(StockResultTest, TheQueueSkipsWhatDoesNotApplyAndWaitsForEachPanel) {
  WriteContent("templates/Extra.json", R"({"components": {"RectTransform": {}, "UIPanel": {}}})");
  WriteContent("configs/result/ResultScreenConfig.json", R"({"$type": "ResultScreenConfig", "m_resultScreenItems": [
    {},
    {"m_resultType": "Module", "m_moduleName": "NoSuchModule"},
    {"m_resultType": "Result", "m_onDefeat": false},
    {"m_resultType": "UiPanel", "m_panelReference": "Extra", "m_onDefeat": false}]})");
  Boot();
  // On a defeat nothing in this queue applies: the empty item and the unknown module are passed
  // over, and the other two are switched off by m_onDefeat. The module therefore asks for the menu
  // within the opening itself.
  Open(false);
  EXPECT_EQ(menuRequests, 1);

  Open(true);
  Press("m_nextButton");
  StepSeconds(1);
  auto& ui = Service<framework::UIManager>();
  ASSERT_TRUE(ui.IsShow("Extra"));
  // The count is still the 1 from the defeat, because the queue waits while Extra is up. Hiding
  // the panel lets it finish and brings the second request.
  EXPECT_EQ(menuRequests, 1);
  ui.HidePanel("Extra");
  StepSeconds(0.5);
  EXPECT_EQ(menuRequests, 2);
}

}  // namespace
