/*
 * Plays whole levels through the menu, the fights, the defeats and the restarts, and checks the
 * state, the texts and the outputs that the game gives on the way. Most tests first write a
 * catalogue of two small levels, so that the number of rooms and what can kill the player are
 * known beforehand. Content, remote settings and types have to be in place before the launch.
 * Taking outputs uses them up, so an expectation sees what came since the last take of that kind.
 * Tests that loop over cases quit and forget the saves first, since coins and rooms would
 * otherwise carry over.
 */
#include "play/main_road.h"

#include <fmt/ranges.h>

#include "engine/assets/registry.h"
#include "engine/inject/container.h"
#include "engine/scene/scene.h"
#include "flow/screens/tracker/progress_tracker_item.h"
#include "gameplay/player/base_player_controller.h"
#include "gameplay/signals/game_signals.h"

namespace {

using engine::Json;
using testing::Contains;
using testing::ElementsAre;

/// A level's way of killing the player, once, at a moment that no enemy could be relied on to hit.
struct Trap : engine::Component {
  // Lets a level's JSON set the flag, as in {"Trap": {"onKill": true}}; left out, it stays false
  // and the trap goes by position.
  void Describe(engine::Fields& fields) override { fields("onKill", onKill); }
  void Inject(engine::Container& container) override {
    signals = container.Resolve<engine::SignalBus>();
    player = container.Resolve<gameplay::IBasePlayerController>();
  }
  void OnWake() override {
    if (onKill) signals->Subscribe<gameplay::DeathNpcSignal>(this, [this] { Spring(); });
  }
  void OnFrame() override {
    // Compares z alone, so a trap springs as the player draws level with it, however far to the
    // side it lies.
    if (!onKill && player->Position().z >= GetNode()->Position().z) Spring();
  }
  void Spring() {
    // The exchange returns the old value, so the first call fires and later ones do nothing. A
    // revived player can therefore pass the same trap, or kill the next enemy, unharmed.
    if (!std::exchange(sprung, true)) signals->Fire(gameplay::PlayerGetDamageSignal{1, gameplay::DeathType::NPC});
  }

  /// It springs as an enemy dies, rather than as the player rides past.
  bool onKill = false;
  bool sprung = false;
  engine::Ref<engine::SignalBus> signals;
  engine::Ref<gameplay::IBasePlayerController> player;
};

// Positions are relative to the stop, which is 2 m into its room: in the second room, which begins
// at 10, this enemy stands at 10 + 2 + 3 = 15. The half turn makes it face the arriving player.
constexpr char kHarmless[] = R"({"template": "enemies/plain", "position": [0, 0, 3], "rotation": [0, 180, 0]})";
constexpr char kDangerous[] = R"({"template": "enemies/melee", "position": [0, 0, 5], "rotation": [0, 180, 0]})";
constexpr char kPlaying[] = "CustomSubLevelStartState";
constexpr char kWon[] = "CustomLevelCompleteState";
constexpr char kLost[] = "CustomLevelFailState";

class RoadTest : public testing_support::MainRoadTest {
 protected:
  /// Writes a level of rooms, 10 m apart, each with these nodes at a stop 2 m in.
  void WriteLevel(const std::string& name, const Lines& stops) {
    // The list's size doubles as the index of the room being written, which puts the rooms at 0,
    // 10, 20 and so on. An entry of `stops` goes into a JSON array as it is, so it may hold
    // several nodes parted by commas.
    Lines rooms;
    for (const std::string& atStop : stops) {
      rooms.push_back(fmt::format(R"({{"template": "level/room", "position": [0, 0, {}], "children": [
        {{"template": "level/point"}}, {{"template": "level/stop", "position": [0, 0, 2], "children": [{}]}},
        {{"template": "level/point", "position": [0, 0, 8]}}]}})",
                                  10 * rooms.size(), atStop));
    }
    // The floor's box is 2 m high and centred at -1, which puts its top at height 0. It reaches
    // 100 m each way, enough for ten rooms.
    WriteContent("scenes/" + name + ".json", fmt::format(R"({{"children": [
      {{"layer": "Environment", "tag": "Floor", "position": [0, -1, 0], "components": {{"BoxCollider": {{"size": [200, 2, 200]}}}}}},
      {{"template": "level/level", "children": [{}]}}]}})",
                                                         fmt::join(rooms, ", ")));
    WriteContent("configs/" + name + ".json", R"({"$type": "CustomLevelConfig", "sceneName": ")" + name + "\"}");
  }

  /// Launches a game whose first level has these stops, and whose second has two harmless ones.
  void LaunchWith(const Lines& stops) {
    // The files and the registered type must exist before the launch reads them. What the launch
    // itself puts out is dropped afterwards, so that tests can compare the exact lists of what
    // play causes.
    WriteLevels(stops);
    LaunchToMenu();
    for (const char* kind : {"analytics", "statistic", "ad"}) TakeOutputs(kind);
  }
  void WriteLevels(const Lines& stops) {
    WriteLevel("First", stops);
    WriteLevel("Second", {kHarmless, kHarmless});
    // The two files work together: the first gives a level its sublevel ids, the second turns an
    // id into the config's name. Level "1" thus leads to sublevel "1", to configs/First.json and
    // to scenes/First.json.
    WriteContent("configs/game_core/LevelsConfig.json", R"({"$type": "LevelsConfig", "Levels": [
      {"level_id": "1", "sublevel_ids": ["1"]}, {"level_id": "2", "sublevel_ids": ["2"]}]})");
    WriteContent("configs/game_core/LevelsConfigAddressable.json", R"({"$type": "LevelsConfigAddressable",
      "LevelInfos": [{"Name": "1", "Level": "First"}, {"Name": "2", "Level": "Second"}]})");
    // Without this the "Trap" component named in a level's JSON would be an unknown type.
    options.registerTypes = [](engine::Registry& registry) { registry.Add<Trap>(); };
  }

  void Play() {
    Press("playButton");
    Until(kPlaying);
  }
  /// Fights, and confirms congratulations, until the level is won or lost.
  void FightUntil(const std::string& state) { ASSERT_EQ(Do("bot 120")["state"], state); }
  /// Waits for an enemy within reach, and holds the finger on it until the game shows that state or button.
  void DrillUntil(const std::string& name) {
    // Overwritten at each look, so that the finger goes down where the enemy's spine was in the
    // very step that ended the wait.
    Json target;
    ASSERT_TRUE(StepUntil([&] {
      const Json targets = Look("targets");
      const auto found =
          std::ranges::find_if(targets, [](const Json& t) { return t["drill"] == true && t["part"] == "Spine"; });
      if (found != targets.end()) target = *found;
      return found != targets.end() && target["awaited"] == true;
    }));
    Do(fmt::format("down {} {}", target["x"].dump(), target["y"].dump()));
    Until(name, 10);
    Do("up");
  }
  // For any room but the last of a level, since clearing that one wins the level instead of
  // showing this button.
  void ClearRoom() {
    DrillUntil("btnOk");
    DoubleTap("btnOk");
  }
  // Both taps go to the place found by one look, even if the first already sets the panel closing.
  // This is how the tests show that a hurried thumb is not paid, or moved on, twice. The half
  // second lets the button settle before its place is read.
  void DoubleTap(const std::string& name) {
    Until(name);
    StepSeconds(0.5);
    for (const Json& button : Look("buttons")) {
      if (button["name"] != name) continue;
      for (int tap = 0; tap < 2; ++tap) session->Tap({button["x"].get<int>(), button["y"].get<int>()});
    }
  }
  void ReviveByAd() {
    DoubleTap("reviveButton");
    Until(kPlaying);
  }

  int Room() const { return Look("player")["room"]; }
  // Leaves out values that the tests do not pin down, such as the running time, but keeps
  // `coins_earned`.
  Lines TakeAnalytics() { return TakeLines("analytics", {"level_number", "sublevel_id", "coins", "secs_in_game"}); }
  /// All but the notices of ads that are ready.
  Lines TakeStatistics() {
    Lines lines = TakeLines("statistic");
    std::erase_if(lines, [](const std::string& line) { return line.starts_with("ad_video_ready"); });
    return lines;
  }
};

// The two rooms before the last pay 100 each, which is the 200 seen beside the claim button.
// Claiming adds the 500 reported as `coins_earned`, making 700; if the second tap counted too, it
// would be 1200.
TEST_F(RoadTest, AWonLevelPaysOnceIsReportedAndIsKeptAcrossARestart) {
  LaunchWith({kHarmless, kHarmless, kHarmless});
  DoubleTap("playButton");
  ClearRoom();
  ClearRoom();
  FightUntil(kWon);
  Until("claimButton");
  EXPECT_THAT(Texts(), Contains("200"));
  DoubleTap("claimButton");
  ReachMenu();
  EXPECT_THAT(Texts(), testing::IsSupersetOf({"Level 2", "700"}));
  EXPECT_EQ(Room(), 0);
  EXPECT_THAT(Look("panels"),
              testing::UnorderedElementsAre("MenuPanel", "SettingsPanel", "CoinsPanel", "ProgressTrackerPanel"));

  // The last room has no step event of its own: the level's completion stands for it, with
  // step_number=3.
  EXPECT_THAT(TakeAnalytics(), ElementsAre("game_start_level step_number=1", "game_complete_step step_number=1",
                                           "game_complete_step step_number=2",
                                           "game_complete_level attempts_count=1 coins_earned=500 step_number=3"));
  EXPECT_THAT(TakeStatistics(), ElementsAre("self_Start level=1 start=1", "level_start level=L_1",
                                            "level_finish level=L_1", "self_InGame level=1 result=1 stage=5"));

  // No saves are forgotten here, so the level and the coins must come from what the first run
  // stored.
  LaunchToMenu();
  EXPECT_THAT(Texts(), testing::IsSupersetOf({"Level 2", "700"}));
  Play();
  FightUntil(kWon);
}

TEST_F(RoadTest, WithoutAMenuEachLevelStartsOnceItIsThere) {
  // `LaunchWith` would not do, as it waits for a menu that this configuration never shows.
  WriteLevels({kHarmless});
  WriteContent("configs/game_core/GameCoreConfig.json", R"({"$type": "GameCoreConfig", "ShowMenu": false,
    "m_levelsConfig": "game_core/LevelsConfig", "m_levelsConfigAddressable": "game_core/LevelsConfigAddressable"})");
  Launch();
  Until(kPlaying);
  FightUntil(kWon);
  DoubleTap("claimButton");
  Until(kPlaying);
  EXPECT_THAT(TakeAnalytics(), Contains(testing::StartsWith("game_start_level")).Times(2));
  FightUntil(kWon);
}

TEST_F(RoadTest, TheGamesOwnFirstLevelLeadsOnToItsSecond) {
  LaunchToMenu();
  Play();
  FightUntil(kWon);
  // The state stays won until the congratulations are confirmed, so the bot gets up to five more
  // turns of ten to do so.
  for (int i = 0; i < 5 && Look("state") == kWon; ++i) Do("bot 10");
  ReachMenu();
  EXPECT_THAT(Texts(), Contains("Level 2"));
  Play();
  Until("GamePanel");
}

TEST_F(RoadTest, AReviveNeedsAWatchedAdAndCountsAsAnAttemptNotAsAFail) {
  LaunchWith({kHarmless, kDangerous});
  Play();
  ClearRoom();
  Until(kLost);
  Do("ads skipped");
  // The press alone must not revive: three seconds after a skipped ad the level is still lost, and
  // the button can be used again.
  Press("reviveButton");
  StepSeconds(3);
  EXPECT_EQ(Look("state"), kLost);

  Do("ads watched");
  ReviveByAd();
  EXPECT_EQ(Room(), 1);
  DrillUntil(kWon);
  Until("claimButton");
  // The exact list also proves that no game_fail_level was sent; the defeat shows only as the
  // second attempt.
  EXPECT_THAT(TakeAnalytics(), ElementsAre("game_start_level step_number=1", "game_complete_step step_number=1",
                                           "game_complete_level attempts_count=2 coins_earned=500 step_number=2"));
}

TEST_F(RoadTest, GivingUpKeepsTheRoomOrLosesItAsTheDefeatTypeSays) {
  // Rooms count from 0. The player dies in room 1 both times: type "0" lets him go on there, type
  // "1" sends him back to room 0.
  for (const auto& [type, panel, room] : {std::tuple("0", "DefeatPanel_A", 1), {"1", "DefeatPanel_B", 0}}) {
    SCOPED_TRACE(panel);
    Quit();
    ForgetSaves();
    options.remote = {{"defeat_type", type}};
    LaunchWith({kHarmless, kDangerous});
    Play();
    ClearRoom();
    Until(panel);
    DoubleTap("noThanksButton");
    ReachMenu();
    EXPECT_EQ(Room(), room);
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"Level 1", "100"}));
    // The step reported is that of the room he will resume in, so 2 for type "0" and 1 for type
    // "1".
    EXPECT_THAT(TakeAnalytics(), ElementsAre("game_start_level step_number=1", "game_complete_step step_number=1",
                                             fmt::format("game_fail_level attempts_count=1 step_number={}", room + 1)));
    EXPECT_THAT(TakeStatistics(), ElementsAre("self_Start level=1 start=1", "level_start level=L_1",
                                              "level_fail level=L_1", "self_InGame level=1 result=0 stage=1"));

    // The first room has paid already.
    Play();
    FightUntil(kWon);
    Until("claimButton");
    // Under type "1" the first room has been fought twice by now, and a second payment would show
    // 200.
    EXPECT_THAT(Texts(), Contains("100"));
  }
}

TEST_F(RoadTest, AnOverheatedDrillIsADefeatThatCanBeRevivedFrom) {
  // With 600 health the enemy outlasts the drill, so a finger that is never lifted overheats it
  // before the kill.
  LaunchWith({R"({"template": "enemies/plain", "position": [0, 0, 2.8], "rotation": [0, 180, 0],
                  "components": {"HostileNPC": {"health": 600}}})"});
  Play();
  DrillUntil(kLost);
  Until("reviveButton");
  EXPECT_THAT(Texts(), Contains(testing::ContainsRegex("(heat|HEAT)")));
  ReviveByAd();
  EXPECT_EQ(Look("player")["heat"], 0);
  FightUntil(kWon);
}

TEST_F(RoadTest, DyingOnTheWayOrWithTheLastEnemyLeavesEveryStopToBeFought) {
  // Distances are from the stop, at 2 m. So -1 lies before it, at 1 m; 3 is beside the enemy, at 5
  // m; 6 is the room's last point, at 8 m; and 7 is on the way to the next room, at 9 m.
  const auto trapAt = [](int z) {
    return fmt::format(R"({{"position": [0, 0, {}], "components": {{"Trap": {{}}}}}})", z);
  };
  for (const std::string& trap :
       {trapAt(-1), trapAt(3), trapAt(6), trapAt(7), std::string(R"({"components": {"Trap": {"onKill": true}}})")}) {
    SCOPED_TRACE(trap);
    Quit();
    ForgetSaves();
    LaunchWith({kHarmless + (", " + trap), kHarmless});
    int kills = 0;
    // Has to be subscribed after the launch, because the signal bus comes from the active scene's
    // container. Two kills for two enemies mean that no stop was skipped by the revive and none
    // had to be fought twice.
    engine::Object listener;
    engine::Scenes::Active().GetContainer().Resolve<engine::SignalBus>()->Subscribe<gameplay::DeathNpcSignal>(
        &listener, [&] { ++kills; });
    Play();
    FightUntil(kLost);
    ReviveByAd();
    FightUntil(kWon);
    EXPECT_EQ(kills, 2);
    Until("claimButton");
    EXPECT_THAT(Texts(), Contains("100"));
  }
}

TEST_F(RoadTest, DyingWithTheLevelsLastEnemyStillEndsInOneWin) {
  LaunchWith({kHarmless + std::string(R"(, {"components": {"Trap": {"onKill": true}}})")});
  Play();
  // The enemy's death kills the player in the same moment, so the defeat comes first. After the
  // revive nobody is left to fight, and the win has to follow without another touch.
  FightUntil(kLost);
  ReviveByAd();
  Until(kWon);
  DoubleTap("claimButton");
  ReachMenu();
  Play();
  // A win left over from the first level would end the second one during this second.
  StepSeconds(1);
  EXPECT_EQ(Look("state"), kPlaying);
  EXPECT_THAT(TakeOutputNames("analytics"), Contains("game_complete_level").Times(1));
}

TEST_F(RoadTest, OnASlowDevicePlayAndTheTrackerWaitForTheNextLevel) {
  WriteContent("scenes/Slow.json", "{}");
  LaunchWith({kHarmless});
  Play();
  FightUntil(kWon);
  // Every later load waits behind one that is held back.
  const auto slowLoad = engine::Scenes::LoadAsync("Slow", engine::LoadSceneMode::Additive);
  slowLoad->allowActivation = false;
  // The second level cannot load yet, so these taps must leave the game in the menu rather than
  // start a level that is not there.
  DoubleTap("claimButton");
  DoubleTap("playButton");
  StepSeconds(1);
  ASSERT_EQ(Look("state"), "CustomMenuState");

  slowLoad->allowActivation = true;
  StepSeconds(1);
  EXPECT_THAT(engine::Scenes::GetAll<flow::ProgressTrackerItem>(), testing::SizeIs(2));
  Play();
  FightUntil(kWon);
}

TEST_F(RoadTest, HurryingBetweenLevelAndMenuLeavesNoPanelBehind) {
  LaunchWith({kHarmless, kHarmless});
  Play();
  for (int round = 0; round < 3; ++round) {
    // Play is pressed as soon as the menu's state is reached, without the rest that `ReachMenu`
    // allows, so the panels of the menu and of the level overlap while they move.
    Press("restartButton");
    Until("CustomMenuState");
    while (Look("state") == "CustomMenuState") Press("playButton");
    Until("GamePanel");
    StepSeconds(1);
    EXPECT_THAT(Look("panels"), testing::UnorderedElementsAre("GamePanel", "CoinsPanel", "ProgressTrackerPanel"));
  }
  FightUntil(kWon);
}

TEST_F(RoadTest, OppoShowsAScreensInterstitialWhenItOpensAndOthersWhenItIsConfirmed) {
  WriteContent("configs/distributor/DistributorConfig.json", R"({"$type": "DistributorConfig"})");
  for (const std::string channel : {"oppo", "vivo"}) {
    SCOPED_TRACE(channel);
    // A number, so that it can serve as a count: on oppo the ad is expected once on opening and 1
    // - 1 = 0 times on confirming, on vivo the other way round.
    const int onShow = channel == "oppo";
    const auto confirm = [&](const std::string& button, const std::string& position) {
      Until(button);
      StepSeconds(0.5);
      EXPECT_THAT(TakeAds(), Contains(position).Times(onShow));
      EXPECT_EQ(CanPress("moreGameButton"), onShow && button != "btnOk");
      Press(button);
      StepSeconds(0.3);
      EXPECT_THAT(TakeAds(), Contains(position).Times(1 - onShow));
    };
    Quit();
    ForgetSaves();
    options.channel = channel;
    LaunchWith({kHarmless, kDangerous});
    Play();
    // Stops at the button without pressing it, which `ClearRoom` would do, because `confirm` has
    // to see the screen open.
    DrillUntil("btnOk");
    confirm("btnOk", "+game_win");
    confirm("noThanksButton", "+level_fail");
    ReachMenu();
    Play();
    FightUntil(kWon);
    confirm("claimButton", "+level_win");
  }
}

}  // namespace
