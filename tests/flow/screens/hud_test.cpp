#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "flow/screens/tracker/progress_pointer.h"
#include "flow/screens/tracker/progress_tracker_item.h"
#include "framework/ui/ui_manager.h"
#include "gameplay/signals/game_signals.h"
#include "gameplay/util/ui_panels.h"
#include "play/level_road.h"

namespace {

using namespace gameplay;
using namespace testing;
using namespace testing_support;

class HudTest : public LevelRoadTest {
 protected:
  void Start() {
    UseShortLevel();
    LaunchToMenu();
    StartLevel();
  }
  template <class Signal>
  void Fire(const Signal& signal) {
    Service<engine::SignalBus>().Fire(signal);
    StepSeconds(0.5);
  }
  static engine::Node& Part(const char* panel, std::string_view path) {
    return *Service<framework::UIManager>().TryGetPanel(panel)->GetNode()->Find(path);
  }
  static engine::Node& Hud(std::string_view path) { return Part(UIPanels::GamePanel, path); }
  static float Alpha(std::string_view path) { return Hud(path).Get<engine::CanvasGroup>()->alpha; }
  static std::vector<bool> Pips() {
    std::vector<bool> lit;
    for (const engine::Node* pip : Hud("Pips").Children()) lit.push_back(pip->Get<engine::Image>()->IsEnabled());
    return lit;
  }
};

TEST_F(HudTest, TheGaugeShowsWhileTheDrillHeatsAndKeepsToItsBand) {
  Start();
  const struct {
    DrillOverheatProgressSignal signal;
    float fill, alpha;
  } cases[] = {{{0, false}, 0.12f, 1}, {{0.5f, false}, 0.25f, 1}, {{7, false}, 0.38f, 1}, {{-1, true}, 0.12f, 0}};
  EXPECT_EQ(Alpha("OverheatGauge"), 0);
  for (const auto& [signal, fill, alpha] : cases) {
    Fire(signal);
    EXPECT_FLOAT_EQ(Hud("Heat").Get<engine::Image>()->fillAmount, fill);
    EXPECT_EQ(Alpha("OverheatGauge"), alpha);
  }
}

TEST_F(HudTest, ThePipsFollowTheBossAndDoNotOutlastTheHud) {
  Start();
  EXPECT_EQ(Alpha("bossInfoWidget"), 0);
  Fire(ActiveBossInfoSignal{true, 3, 2});
  EXPECT_EQ(Alpha("bossInfoWidget"), 1);
  EXPECT_THAT(Pips(), ElementsAre(true, true, false));
  Fire(BossChangeHealthSignal{5});
  EXPECT_THAT(Pips(), ElementsAre(true, true, false));
  Fire(BossChangeHealthSignal{1});
  EXPECT_THAT(Pips(), ElementsAre(true, false, false));

  Press("restartButton");
  ReachMenu();
  StartLevel();
  StepSeconds(0.5);
  EXPECT_EQ(Alpha("bossInfoWidget"), 0);
  EXPECT_THAT(Pips(), IsEmpty());
}

TEST_F(HudTest, ADefeatThatCostsTheRoomsBlinksThemAndPointsAtTheFirst) {
  options.remote.emplace_back("defeat_type", "1");
  Start();
  ClearRoom();
  Press("btnOk");
  AwaitDefeat();

  const auto markers = Part(UIPanels::ProgressTrackerPanel, "progressTrackerWidget").Children();
  EXPECT_NEAR(Part(UIPanels::DefeatPanel_B, "Arrow").Position().x, markers.at(0)->Position().x, 0.5);
  const auto redOf = [&](int room) { return markers.at(room)->Find("Dot")->Get<engine::Image>()->color.r; };
  const float before[] = {redOf(0), redOf(1), redOf(2)};
  Step(4);
  EXPECT_NE(redOf(0), before[0]);
  EXPECT_NE(redOf(1), before[1]);
  EXPECT_EQ(redOf(2), before[2]);
}

}  // namespace
