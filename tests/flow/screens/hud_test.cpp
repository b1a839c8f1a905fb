/*
 * Checks what the HUD shows during a level: the drill's gauge, the boss pips, the banner after a
 * cleared room and the markers on defeat. A test enters a level through Start or StartEasyLevel,
 * triggers a change by a signal or by playing, and reads alpha, fill, colour or corners from nodes
 * found by path in the panels. Tests of an animation check frame by frame, while the others wait
 * for the end state.
 */
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "flow/screens/tracker/progress_pointer.h"
#include "flow/screens/tracker/progress_tracker_item.h"
#include "framework/ui/ui_manager.h"
#include "gameplay/signals/game_signals.h"
#include "gameplay/util/tutorial.h"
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
  /// Three rooms, each with a weak enemy that the drill ends at once.
  void StartEasyLevel() {
    // Doubled braces are literal ones for fmt, and the single pair takes the room's z: 0, 6 and
    // 12, one unit more than the 5 between a room's two points.
    const auto room = [](int z) {
      return fmt::format(R"({{"template": "level/room", "position": [0, 0, {}], "children": [
        {{"template": "level/point"}},
        {{"template": "level/stop", "position": [0, 0, 1], "children": [{{"rotation": [0, 180, 0],
          "template": "enemies/plain", "position": [0, 0, 2.6], "components": {{"HostileNPC": {{"health": 20}}}}}}]}},
        {{"template": "level/point", "position": [0, 0, 5]}}]}})",
                         z);
    };
    // Written before the launch that reads it. The floor box is 2 high around y = -1, so its top
    // lies at height 0.
    WriteContent("scenes/levels/Level01.json", fmt::format(R"({{"children": [
      {{"layer": "Environment", "tag": "Floor", "position": [0, -1, 0], "components": {{"BoxCollider": {{"size": [200, 2, 200]}}}}}},
      {{"template": "level/level", "children": [{}, {}, {}]}}]}})",
                                                           room(0), room(6), room(12)));
    LaunchToMenu();
    StartLevel();
  }
  /// Drills the room's enemy, and stops on the frame in which the congratulation pauses the game.
  void DrillUntilTheBanner() {
    std::optional<Json> target;
    StepUntil([&] {
      for (const Json& seen : Look("targets")) {
        if (seen["drill"] == true && seen["awaited"] == true) target = seen;
      }
      return target.has_value();
    });
    // Thrown, because a fatal assertion in a helper would return from the helper alone and let the
    // test go on.
    if (!target) throw std::runtime_error("There is nothing to drill");
    Do(fmt::format("down {} {}", (*target)["x"].get<int>(), (*target)["y"].get<int>()));
    if (!StepUntil([&] { return Look("paused") == true; }, 20)) throw std::runtime_error("The room was not cleared");
    Do("up");
  }
  template <class Signal>
  void Fire(const Signal& signal) {
    Service<engine::SignalBus>().Fire(signal);
    // Gives fades the time to finish, so that the tests can compare alpha with exact values. A
    // test that wants the frames in between has to fire on the bus itself.
    StepSeconds(0.5);
  }
  static engine::Node& Part(const char* panel, std::string_view path) {
    return *Service<framework::UIManager>().TryGetPanel(panel)->GetNode()->Find(path);
  }
  static engine::Node& Hud(std::string_view path) { return Part(UIPanels::GamePanel, path); }
  static float Alpha(std::string_view path) { return Hud(path).Get<engine::CanvasGroup>()->alpha; }
  /// The width over the height of a part of the HUD as it stands on the screen.
  static float AspectOf(std::string_view path) {
    // Corners 0 and 3 span the width, 0 and 1 the height. Uniform scaling leaves the ratio alone,
    // so a change in it means a squashed part.
    const auto corners = Hud(path).Get<engine::RectTransform>()->WorldCorners();
    return glm::distance(corners[0], corners[3]) / glm::distance(corners[0], corners[1]);
  }
  static float WidthOf(std::string_view path) {
    const auto corners = Hud(path).Get<engine::RectTransform>()->WorldCorners();
    return glm::distance(corners[0], corners[3]);
  }
  /// Where a part of the HUD stands on the screen: its lowest and its highest corner.
  static std::pair<engine::Vec2, engine::Vec2> BoundsOf(std::string_view path) {
    const auto corners = Hud(path).Get<engine::RectTransform>()->WorldCorners();
    engine::Vec2 low(corners[0]), high(corners[0]);
    for (const engine::Vec3& corner : corners) {
      low = glm::min(low, engine::Vec2(corner));
      high = glm::max(high, engine::Vec2(corner));
    }
    return {low, high};
  }
  static std::vector<bool> Pips() {
    std::vector<bool> lit;
    for (const engine::Node* pip : Hud("Pips").Children()) lit.push_back(pip->Get<engine::Image>()->IsEnabled());
    return lit;
  }
};

TEST_F(HudTest, TheGaugeShowsWhileTheDrillHeatsAndKeepsToItsBand) {
  Start();
  // Heat from 0 to 1 maps to a fill from 0.12 to 0.38: 0.5 gives 0.12 + 0.5 * 0.26 = 0.25. Values
  // outside are clamped, so 7 fills to 0.38 and -1 to 0.12, and true in the second field hides the
  // gauge.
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
  // More than the three pips there are; the row stays as it was.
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

// Each frame of two congratulations, from the pause that opens one until the player is on the way again.
TEST_F(HudTest, TheRoomBannerComesWithItsButtonAndLeavesWholeBeforeTheHintComesBack) {
  StartEasyLevel();
  const auto anyHint = [&] {
    return std::ranges::any_of(Texts(), [](const std::string& text) { return text == "Get ready!"; });
  };
  for (int room = 0; room < 2; ++room) {
    DrillUntilTheBanner();
    const auto watch = [&](int frames) {
      // The step comes after the checks, so the frame on which the watch begins is checked as
      // well.
      for (int frame = 0; frame < frames; ++frame, Step()) {
        const std::vector<std::string> texts = Texts();
        const bool banner = std::ranges::count(texts, "Room clear!") > 0;
        if (std::ranges::count(texts, "Next room")) EXPECT_TRUE(banner) << "room " << room << ": the button came alone";
        if (banner) EXPECT_FALSE(anyHint()) << "room " << room << ": a hint beside the banner";
      }
    };
    watch(3);
    ASSERT_TRUE(StepUntil([&] { return CanPress("btnOk"); }, 2));
    // Lets the banner come to rest, since the sizes measured next are the standard for its
    // closing.
    StepSeconds(0.5);
    // A step that shows its hint meanwhile has it wait for the banner to go.
    Tutorial::Hud(&Service<framework::UIManager>())->ChangeTutorailText(0);
    const float title = AspectOf("congratulationsItem/Title"),
                badge = WidthOf("fristSucess") / WidthOf("congratulationsItem");
    Do("press btnOk");
    // The banner has at most 6 frames to go. Panel, title and badge must shrink as one: the title
    // keeps its aspect within 1 percent and the badge its share of the panel's width.
    for (int frame = 0; frame < 6 && Shows("Room clear!"); ++frame, Step()) {
      EXPECT_FALSE(anyHint()) << "room " << room << ": a hint beside the closing banner";
      EXPECT_NEAR(AspectOf("congratulationsItem/Title"), title, 0.01f * title) << "the title is squashed";
      EXPECT_NEAR(WidthOf("fristSucess") / WidthOf("congratulationsItem"), badge, 0.01f) << "the badge shrinks alone";
    }
    EXPECT_FALSE(Shows("Room clear!"));
    watch(2);
    EXPECT_TRUE(anyHint()) << "the hint is back once the banner has gone";
    EXPECT_TRUE(StepUntil([&] { return Look("paused") == false; }, 1));
  }
}

TEST_F(HudTest, APoppingHeartStaysOnThePlateAndOffItsWord) {
  Start();
  Fire(ActiveBossInfoSignal{true, 4, 4});
  // Fired on the bus directly, because the helper would skip the half second in which the heart
  // pops.
  Service<engine::SignalBus>().Fire(BossChangeHealthSignal{3});
  for (int frame = 0; frame < 15; ++frame, Step()) {
    const auto [low, high] = BoundsOf("Pips");
    const auto [plateLow, plateHigh] = BoundsOf("bossInfoWidget");
    EXPECT_GE(low.x, BoundsOf("bossInfoWidget/Label").second.x) << "frame " << frame;
    EXPECT_LE(high.x, plateHigh.x) << "frame " << frame;
    EXPECT_GE(low.y, plateLow.y) << "frame " << frame;
    EXPECT_LE(high.y, plateHigh.y) << "frame " << frame;
  }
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
  // The red of all three dots is taken before the blink. Four frames later it has changed for
  // rooms 0 and 1, the cleared one and the one of the defeat, and not for room 2.
  const float before[] = {redOf(0), redOf(1), redOf(2)};
  Step(4);
  EXPECT_NE(redOf(0), before[0]);
  EXPECT_NE(redOf(1), before[1]);
  EXPECT_EQ(redOf(2), before[2]);
}

}  // namespace
