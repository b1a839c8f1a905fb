/*
 * Plays a one-node scene whose component logs touches, moves at random and quits on the back key,
 * and checks the commands that a session takes. SetUp puts that scene in place of the project's
 * own first one and drains the outputs, so that a test reads just what it caused. Tests that
 * change options or content launch again for the change to count. The command line tests need no
 * session and parse word lists directly.
 */
#include "engine/assets/registry.h"
#include "engine/core/global.h"
#include "engine/core/random.h"
#include "engine/platform/application.h"
#include "engine/platform/debug_overlay.h"
#include "engine/platform/haptics.h"
#include "engine/platform/outputs.h"
#include "engine/platform/preferences.h"
#include "engine/ui/event_system.h"
#include "play/play_test.h"
#include "playtest/command_line.h"

namespace playtest {
namespace {

using namespace std::chrono_literals;
using engine::Global;
using testing::ElementsAre;

/// Tells what reaches the game, wanders at random and quits on the back key.
class Probe : public engine::Component {
  void OnFrame() override {
    for (const engine::Touch& touch : Global<engine::Input>().Touches()) {
      engine::LogInfo("probe {} {} {}", engine::EnumName(touch.phase), touch.position.x, touch.position.y);
      // Ties the scene to the seed, which the hash test needs. A place is drawn once for each
      // touch in each frame, so without a touch the node stays where it is.
      GetNode()->SetLocalPosition(engine::Random().OnUnitSphere());
    }
    if (Global<engine::Input>().BackPressed()) Global<engine::Application>().Quit();
  }
  void OnApplicationPause(bool paused) override { Global<engine::Preferences>().SetInt("paused", paused); }
  void OnQuit() override { Global<engine::Preferences>().SetInt("quit", 1); }
};

class SessionTest : public testing_support::PlayTest {
 protected:
  void SetUp() override {
    // The last two arguments make the parser throw on bad input and accept comments in the file.
    Json project = Json::parse(testing_support::ReadFile(engine::InstalledContentRoots().back() / "project.json"),
                               nullptr, true, true);
    project.update({{"firstScene", "Probe"}, {"projectContext", ""}});
    WriteContent("project.json", project.dump());
    WriteContent("scenes/Probe.json", R"({"children": [{"name": "Probe", "components": {"Probe": {}}}]})");
    // The scene names its component by type, so Probe has to be registered before the launch loads
    // it.
    options.registerTypes = [](engine::Registry& registry) {
      registry.Add<Probe>();
      registry.beforeFirstScene.clear();
      registry.afterFirstScene.clear();
    };
    Launch();
    Do("outputs");
  }

  void Run(std::initializer_list<const char*> lines) {
    for (const char* line : lines) Do(line);
  }
};

TEST_F(SessionTest, EachStepOfTheFingerGetsAFrameAndCountsFromTheTopLeft) {
  Run({"down 10 0", "move 20 100", "move 30 959", "up", "down 0 0", "cancel", "step 8"});
  // A touch lands in the middle of its pixel, and the game counts y from the bottom: row 0 of 960
  // becomes 959.5, and row 959 becomes 0.5. "up" and "cancel" take no place and report the last
  // one.
  EXPECT_THAT(TakeOutputNames("log"),
              ElementsAre("probe Began 10.5 959.5", "probe Moved 20.5 859.5", "probe Moved 30.5 0.5",
                          "probe Ended 30.5 0.5", "probe Began 0.5 959.5", "probe Cancelled 0.5 959.5"));
}

TEST_F(SessionTest, ABadCommandChangesNothing) {
  const Json before = session->Look();
  for (const char* line :
       {"", "dance", "step", "step -1", "step 1.5", "step 2 nan", "step 2 -1", "step 1 1 1", "down 5", "down 5 x", "up",
        "move 1 1", "wait -1", "shot x.png", "quit now", "network maybe"}) {
    EXPECT_TRUE(session->Execute(line).contains("error")) << line;
  }
  EXPECT_EQ(session->Look(), before);
  // Gives a touch that was wrongly queued by a refused line two frames in which to show up in the
  // log.
  Step(2);
  EXPECT_THAT(TakeOutputNames("log"), ElementsAre());
}

TEST_F(SessionTest, TheBackgroundStopsTimeCancelsTheTouchAndSaves) {
  Run({"down 1 1", "step 1", "background", "step 300"});
  EXPECT_EQ(Look("frame"), 1);
  // Reads the file itself, so the value must be on disk while the game is still in the background.
  EXPECT_EQ(Json::parse(testing_support::ReadFile(options.preferences))["paused"], 1);
  Run({"foreground", "up", "wait 3600", "step 299"});
  EXPECT_THAT(TakeOutputNames("log"), ElementsAre("probe Began 1.5 958.5", "probe Cancelled 1.5 958.5"));
  // The 1 + 299 frames in the foreground make 10 seconds of game time. The 300 background steps
  // add another 10 seconds to the clock alone, and the wait adds the hour.
  EXPECT_NEAR(engine::Time::UnscaledNow(), 10, 0.01);
  EXPECT_EQ(engine::Time::UtcNow(), options.clock + 1h + 20s);
}

TEST_F(SessionTest, TheGameCanQuitAndWhatItSavesOnTheWayOutIsKept) {
  Run({"back", "step 10"});
  EXPECT_TRUE(session->HasEnded());
  // The game ends in the frame that sees the back key, so the 10 steps asked for do not run on.
  EXPECT_EQ(Look("frame"), 1);
  Launch();
  EXPECT_EQ(Global<engine::Preferences>().GetInt("quit"), 1);
}

TEST_F(SessionTest, TheHashFollowsTheSeedAndNotTheDrawing) {
  const auto play = [&](std::uint64_t seed, engine::Drawing drawing) {
    options.seed = seed;
    options.drawing = drawing;
    Launch();
    // The touch makes the probe draw a random place; otherwise the seeds would leave its node in
    // the same spot.
    Do("tap 5 5");
    return Look("hash");
  };
  const Json hash = play(1, engine::Drawing::Never);
  EXPECT_EQ(play(1, engine::Drawing::EveryFrame), hash);
  EXPECT_NE(play(2, engine::Drawing::Never), hash);
}

TEST_F(SessionTest, OutputsAndStatsCoverTheTimeSinceTheLastCall) {
  Global<engine::Outputs>().Record(engine::OutputKind::Analytics, "start", {{"step", 1}, {"id", "a"}});
  Global<engine::Haptics>().Play(engine::HapticImpact::Heavy);
  engine::LogWarning("hot");
  EXPECT_EQ(Do("outputs")["outputs"], Json::parse(R"([
      {"kind": "analytics", "name": "start", "values": {"id": "a", "step": 1}},
      {"kind": "haptic", "name": "heavy"},
      {"kind": "log", "level": "warning", "name": "hot"}])"));
  // Reading the outputs also empties them, and the stats below start again from 0 in the same way.
  EXPECT_TRUE(Do("outputs")["outputs"].empty());
  Step(3);
  EXPECT_EQ(Do("stats")["frames"], 3);
  EXPECT_EQ(Do("stats")["frames"], 0);
}

TEST_F(SessionTest, ButtonsAreFoundAndPressedByTouch) {
  WriteContent("scenes/Probe.json", R"({"children": [{"name": "Canvas", "components": {"Canvas": {}}, "children": [
    {"name": "okButton",
     "components": {"RectTransform": {"position": [0, 300], "size": 100}, "Button": {}, "Text": {"text": "OK"}}}]}]})");
  Launch();
  int clicks = 0;
  engine::EventSystem::ButtonClicked().Add(&Global<engine::Input>(), [&] { ++clicks; });
  Press("okButton");
  EXPECT_EQ(clicks, 1);
  EXPECT_THAT(Texts(), ElementsAre("OK"));
  EXPECT_TRUE(session->Execute("press cancelButton").contains("error"));
  // A wait for something that never comes is an answer and not an error, unlike a press on a
  // missing button.
  EXPECT_EQ(Do("until cancelButton 1")["reached"], false);
}

TEST_F(SessionTest, TheDebugOverlayIsDrawnOverTheGameAndKeepsItsTouches) {
  if (!CLAWBIT_DEV) GTEST_SKIP();
  options.drawing = engine::Drawing::OnRequest;
  Launch();
  Global<engine::DebugOverlay>().Initialize();
  // The picture to compare with is taken before the overlay opens. A tap that got through to the
  // probe would move its node as well as write to the log.
  const engine::Bitmap game = Screenshot();
  Run({"outputs", "overlay", "step 2", "tap 100 500"});
  // Comparing inside EXPECT_TRUE keeps a failure from printing both pictures byte by byte.
  EXPECT_TRUE(Screenshot().bytes != game.bytes);
  EXPECT_THAT(TakeOutputNames("log"), ElementsAre());
  Run({"overlay", "step 3"});
  EXPECT_TRUE(Screenshot().bytes == game.bytes);
}

std::variant<Options, int> Parse(std::vector<const char*> words) {
  words.insert(words.begin(), {"playtest", "--prefs", "p.json"});
  return ParseCommandLine(static_cast<int>(words.size()), words.data());
}

TEST(CommandLineTest, ReadsSizeClockAndRemoteValues) {
  const auto options = std::get<Options>(
      Parse({"--size", "300x700", "--clock", "2032-02-29T01:02:03Z", "--remote", "a=[1,2]", "--remote", "b=x=y z"}));
  EXPECT_EQ(options.size, engine::Vec2i(300, 700));
  EXPECT_EQ(options.clock, std::chrono::sys_days(2032y / 2 / 29) + 1h + 2min + 3s);
  // The name ends at the first equals sign, so "b=x=y z" gives "b" the value "x=y z".
  EXPECT_THAT(options.remote, ElementsAre(testing::Pair("a", "[1,2]"), testing::Pair("b", "x=y z")));
}

TEST(CommandLineTest, RefusesMalformedValues) {
  const std::vector<const char*> cases[] = {{"--size", "540"},       {"--size", "0x960"},
                                            {"--clock", "tomorrow"}, {"--clock", "2031-02-29T00:00:00Z"},
                                            {"--remote", "a"},       {"--content", "/no/such/folder"}};
  for (const auto& words : cases) {
    testing::internal::CaptureStderr();
    EXPECT_TRUE(std::holds_alternative<int>(Parse(words))) << words[1];
    // The message has to name the option at fault, which is the first word of each case.
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr(words[0]));
  }
}

}  // namespace
}  // namespace playtest
