#include <nlohmann/json.hpp>

#include "flow/screens/skins/reward_skin_model.h"
#include "gameplay/enemies/boss/boss_npc.h"
#include "gameplay/skins/skin_data.h"
#include "gameplay/util/ui_panels.h"
#include "play/level_road.h"
#include "support/mishaps.h"

namespace testing_support {
namespace {

namespace fs = std::filesystem;
using gameplay::ESkinType;
using testing::Each;
using testing::HasSubstr;

class CarelessPlayer : public LevelRoadTest {
 protected:
  /// The longest that a claw with nothing in it may stay away from the hand, in seconds of game time: a shot there and
  /// back at the longest reach, with room for slow frames.
  static constexpr double kLongestEmptyFlight = 4;

  /// From `Launch` on, every frame: a claw that stays out with nothing in it and on no boss, that sits on a boss that
  /// is gone or while the hook counts it home, and a coin count below zero on any screen.
  void WatchTheClawAndTheCoins() {
    session->afterFrame.push_back([this](const engine::FrameCost&) {
      const Json player = Look("player");
      const bool empty = player.is_object() && player["hookOut"] == true && player["holding"] == false &&
                         player["hookOnBoss"] == false;
      emptyFlight = empty ? emptyFlight + engine::Time::Delta() : 0;
      if (emptyFlight > kLongestEmptyFlight) Fault("The claw is out with nothing in it");
      if (player.is_object() && player["hookOnBoss"] == true) {
        if (!IsABossThere()) Fault("The claw sits on no boss");
        if (player["hookOut"] == false) Fault("The claw is left on a boss while the hook counts it home");
      }
      if (++framesWatched % 10 == 0) {
        for (const std::string& text : Texts()) {
          if (text.starts_with('-') && text.size() > 1 && std::isdigit(text[1])) Fault("Coins below zero: " + text);
        }
      }
    });
  }
  static bool IsABossThere() {
    return std::ranges::any_of(engine::Scenes::GetAll<gameplay::BossNPC>(),
                               [](const gameplay::BossNPC* boss) { return boss->IsAlive(); });
  }
  void Fault(const std::string& what) {
    if (faults.insert(what).second) {
      ADD_FAILURE() << what << " on frame " << Look("frame") << ": " << session->Look().dump();
    }
  }

  std::set<std::string> faults;
  double emptyFlight = 0;
  std::int64_t framesWatched = 0;

  static gameplay::SkinData& Skins() { return Service<gameplay::SkinData>(); }

  /// Without those whose bar is full but whose offer may still be declined.
  static std::set<std::string> OwnedSkins() {
    std::set<std::string> owned;
    for (const auto* kind : {&Skins().Data().DrillsProgress, &Skins().Data().GrapplesProgress}) {
      for (const auto& [id, progress] : *kind) {
        if (progress == 1) owned.insert(id);
      }
    }
    return owned;
  }

  void GoHome() {
    Do("ads watched");
    ASSERT_TRUE(Do("home")["reached"]) << session->Look().dump();
  }

  /// What a monkey must leave behind: a way home that loses nothing, and then a level that can be won.
  void ExpectAWinnableGame(const std::set<std::string>& owned) {
    ASSERT_NO_FATAL_FAILURE(GoHome());
    EXPECT_GE(Coins(), 0);
    EXPECT_THAT(OwnedSkins(), testing::IsSupersetOf(owned));
    EXPECT_EQ(Look("timeScale"), 1);

    Press("playButton");
    Until(kPlaying);
    ASSERT_EQ(Do("bot 240")["state"], "CustomLevelCompleteState") << session->Look().dump();
  }

  void OpenShopWithCoins() {
    options.remote = {{"ads_coins_add", "2000"}};
    LaunchToMenu();
    Press("shopButton");
    Until("ShopPanel");
    Press("adBtn");
    StepSeconds(4);
  }

  /// What the game has left in its folder.
  using Save = std::map<fs::path, std::string>;
  Save ReadSave() const {
    Save save;
    for (const auto& file : fs::directory_iterator(folder.path)) {
      if (file.is_regular_file()) save[file] = ReadFile(file);
    }
    return save;
  }
  void RestoreSave(const Save& save) const {
    for (const auto& [file, text] : ReadSave()) fs::remove(file);
    for (const auto& [file, text] : save) WriteFile(file, text);
  }
  /// Starts the game anew on that save, as after a kill: this game does not quit in order.
  void StartOn(const Save& save) {
    Quit();
    RestoreSave(save);
    LaunchToMenu();
  }

  /// Kills a copy of the running game at each system call of `play` in turn, and then starts the game on every
  /// different save that this has left behind.
  void KillAtEveryMoment(const std::function<void()>& play, const std::function<void()>& checkNextStart) {
    const Save before = ReadSave();
    std::set<Save> leftBehind;
    for (int stops = 0, killed = true; killed; stops += 2) {
      killed = KillAfter(stops, play);
      leftBehind.insert(ReadSave());
      RestoreSave(before);
    }
    ASSERT_GT(leftBehind.size(), 2u);
    for (const Save& save : leftBehind) {
      StartOn(save);
      checkNextStart();
    }
  }
  /// Kills a copy of the running game as it plays on from here, and gives what that leaves behind.
  Save KillNow() {
    EXPECT_TRUE(KillAfter(0, [&] { StepSeconds(1); }));
    return ReadSave();
  }
};

/// CLAWBIT_SIZES=360x640,720x1600 plays every careless run on those screens in turn, run by run, in place of their own.
std::vector<engine::Vec2i> SweepSizes() {
  std::vector<engine::Vec2i> sizes;
  const char* wanted = std::getenv("CLAWBIT_SIZES");
  for (std::string_view rest = wanted ? wanted : ""; !rest.empty();) {
    const std::string_view item = rest.substr(0, rest.find(','));
    rest.remove_prefix(std::min(rest.size(), item.size() + 1));
    const std::size_t cross = item.find('x');
    const auto width = engine::ParseInt(item.substr(0, cross));
    const auto height = cross == std::string_view::npos ? std::nullopt : engine::ParseInt(item.substr(cross + 1));
    if (!width || !height || *width < 1 || *height < 1)
      ADD_FAILURE() << "CLAWBIT_SIZES: no size in " << item;
    else
      sizes.emplace_back(*width, *height);
  }
  return sizes;
}
/// The screen of run `run`: the one it plays on by itself, unless CLAWBIT_SIZES names others.
engine::Vec2i SweepSize(int run, engine::Vec2i otherwise) {
  static const std::vector<engine::Vec2i> sizes = SweepSizes();
  return sizes.empty() ? otherwise : sizes[run % sizes.size()];
}

class Monkey : public CarelessPlayer, public testing::WithParamInterface<int> {};

TEST_P(Monkey, LeavesAGameThatCanBeWon) {
  options.seed = GetParam();
  options.size = SweepSize(GetParam(), options.size);
  options.channel = GetParam() % 3 == 0 ? "oppo" : "";
  options.remote = {{"random_skin_cost", "500"}, {"defeat_type", std::to_string(GetParam() / 2 % 2)}};
  // On odd seeds the event is there from the start.
  if (GetParam() % 2) {
    options.remote.emplace_back("event_show_data", R"([{"session_increase_number": 1, "session_available_delay": 1}])");
  }
  Launch();
  WatchTheClawAndTheCoins();
  Until("playButton");
  for (int burst = 0; burst < 2; ++burst) {
    const std::set<std::string> owned = OwnedSkins();
    RecordProperty("seen" + std::to_string(burst), Do("monkey 200")["seen"].dump());
    ASSERT_NO_FATAL_FAILURE(ExpectAWinnableGame(owned));
  }
}

/// CLAWBIT_MONKEYS=500 lets that many loose.
int MonkeyCount() {
  const char* wanted = std::getenv("CLAWBIT_MONKEYS");
  return engine::ParseInt(wanted ? wanted : "").value_or(3);
}

INSTANTIATE_TEST_SUITE_P(Seed, Monkey, testing::Range(0, MonkeyCount()));

/// A room with a boss in it: the level's place in the catalogue and the room's in the level.
struct BossRoom {
  int level;
  int room;
};
constexpr BossRoom kBossRooms[] = {{0, 2}, {4, 3}, {9, 1}, {9, 3}};
constexpr engine::Vec2i kSizes[] = {{540, 960}, {480, 640}, {720, 1280}, {1080, 1920}, {600, 800}, {960, 540}};

/// A player who has reached a boss's room, and fights there carelessly until the level is won.
class BossRoomMonkey : public CarelessPlayer, public testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    // CLAWBIT_BOSS_SEED=N starts the seeds there.
    const char* first = std::getenv("CLAWBIT_BOSS_SEED");
    options.seed = engine::ParseInt(first ? first : "").value_or(0) + GetParam();
    options.size = SweepSize(GetParam(), kSizes[GetParam() % std::size(kSizes)]);
    options.remote = {{"defeat_type", "0"}};
    LaunchToMenu();
    // As a player who has come that far, with coins to spare.
    auto& user = Service<framework::User>();
    user.Data().CurrentLevelIndex.Set(Room().level);
    user.Data().CurrentLevelNumber = Room().level + 1;
    user.SetCoinsCount(9000);
    user.Save();
    LaunchToMenu();
    WatchTheClawAndTheCoins();
  }
  const BossRoom& Room() const { return kBossRooms[GetParam() / std::size(kSizes) % std::size(kBossRooms)]; }
  std::string LevelName(int offset = 0) const { return "Level " + std::to_string(Room().level + 1 + offset); }

  /// The player rides to the boss's room as anyone would, the bot fighting through the rooms before it. A panel over
  /// the menu may take the tap on Play, which the monkey then has to deal with.
  void EnterTheRoom() {
    Do("press playButton");
    StepSeconds(0.5);
    for (int second = 0; second < 180 && IsBeforeTheRoom(); ++second) Do("bot 1");
    EXPECT_FALSE(IsBeforeTheRoom()) << "the boss's room was not reached";
  }
  bool IsBeforeTheRoom() {
    const Json player = Look("player");
    return player.is_object() && player["alive"] == true && player["room"].get<int>() < Room().room;
  }
};

TEST_P(BossRoomMonkey, NeverLeavesTheClawOutAndLeavesAGameThatCanBeWon) {
  const std::set<std::string> owned = OwnedSkins();
  // CLAWBIT_BOSS_ACTIONS=N makes each run that long.
  const char* wanted = std::getenv("CLAWBIT_BOSS_ACTIONS");
  const int actions = engine::ParseInt(wanted ? wanted : "").value_or(300);
  for (int done = 0; done < actions && !Shows(LevelName(1)); done += 25) {
    if (Look("state") == "CustomMenuState" && CanPress("playButton") && Shows(LevelName())) EnterTheRoom();
    Do("monkey 25");
  }
  EXPECT_THAT(faults, testing::IsEmpty());
  ASSERT_NO_FATAL_FAILURE(ExpectAWinnableGame(owned));
}

/// CLAWBIT_BOSS_MONKEYS=500 lets that many loose, on each boss room at each size in turn.
int BossMonkeyCount() {
  const char* wanted = std::getenv("CLAWBIT_BOSS_MONKEYS");
  return engine::ParseInt(wanted ? wanted : "").value_or(2);
}

INSTANTIATE_TEST_SUITE_P(Seed, BossRoomMonkey, testing::Range(0, BossMonkeyCount()));

/// Brings the game by touch to one screen after another, and lets a monkey loose on each.
class ScreenTour : public CarelessPlayer {
 public:
  struct Screen {
    std::string name;
    /// All that the way there must have shown.
    std::vector<std::string> panels;
    void (ScreenTour::*reach)();
  };

  void SetUp() override { options.remote = {{"random_skin_cost", "500"}}; }

  // The ways there, from a new save.

  /// Launches, and then keeps a record of every panel shown on any frame.
  void LaunchAndWatch() {
    Launch();
    WatchTheClawAndTheCoins();
    session->afterFrame.push_back([this](const engine::FrameCost&) {
      for (const Json& panel : Look("panels")) shown.insert(panel.get<std::string>());
    });
  }
  void ToMenu() {
    LaunchAndWatch();
    ReachMenu();
  }
  void ToShop() {
    ToMenu();
    Press("shopButton");
    Until("ShopPanel");
    StepSeconds(0.5);
  }
  void ToLevel() {
    UseShortLevel();
    ToMenu();
    StartLevel();
  }
  void ToOverheatOfTypeA() {
    options.remote.emplace_back("defeat_type", "0");
    ToLevel();
    Overheat();
  }
  void ToKnockOutOfTypeB() {
    options.remote.emplace_back("defeat_type", "1");
    ToLevel();
    ClearRoom();
    Press("btnOk");
    AwaitDefeat();
  }
  void ToResult() {
    ToLevel();
    Win();
  }
  void ToSkinReward() {
    WriteContent("configs/skins/SkinsProgressConfig.json",
                 R"({"$type": "SkinsProgressConfig", "data": [{"Id": "drill_frost", "CountForFull": 1}]})");
    ToResult();
    Until("RewardSkinPanel");
  }

  /// Every arena becomes a wave of one bat, the shop, and a second bat.
  void UseShortArenas() {
    for (int arena = 1; arena <= 3; ++arena) {
      WriteContent(fmt::format("scenes/event/EventArena{}.json", arena), R"({"children": [{
        "template": "event/level", "children": [{"template": "scenery/arena/runway", "position": [0, 0, -12]}],
        "overrides": {"Steps": {"components": {"StepController": {"steps": [
          {"StepContents": [{"SpawnDelay": 0.5, "Triggerable": "enemies/melee", "SpawnPoint": "Middle"}]},
          {"StepContents": [{"Placed": "Shop", "OnlyInitialize": true}]},
          {"StepContents": [{"SpawnDelay": 0.5, "Triggerable": "enemies/melee", "SpawnPoint": "Middle"}]}]}}}}}]})");
    }
  }
  void ToTeaser() {
    UseShortArenas();
    options.remote.emplace_back("event_show_data", R"([{"session_increase_number": 1, "session_available_delay": 1}])");
    LaunchAndWatch();
    Until("EventPreviewPanel");
    StepSeconds(0.5);
  }
  void ToMap() {
    ToTeaser();
    Press("EventPreviewPanel/startButton");
    Until("EventMapPanel");
    StepSeconds(0.5);
  }
  void ToArena() {
    ToMap();
    Press("EventMapPanel/startButton");
    Until("EventProgressTrackerPanel");
  }
  /// Until the ability shop opens or the arena ends.
  void FightInArena() {
    for (int turn = 0; turn < 2000 && Look("state") == "EventSublevelStartState" &&
                       !std::ranges::count(Look("panels"), "AbilityShopPanel");
         ++turn) {
      const bool busy = std::ranges::any_of(Look("targets"), [](const Json& it) { return it["awaited"] == true; });
      Do(busy || Look("player")["holding"] == true ? "bot 1" : "step 3");
    }
  }
  void ToAbilityShop() {
    ToArena();
    FightInArena();
    Until("AbilityShopPanel");
  }
  /// The first bat is left to strike until the player is down.
  void ToEventDefeat() {
    ToArena();
    Until("EventDefeatPanel", 200);
  }
  void CloseAbilityShop() {
    Press("closeBtn");
    StepUntil([&] { return !std::ranges::count(Look("panels"), "AbilityShopPanel"); });
  }
  void WinArena() {
    ToAbilityShop();
    CloseAbilityShop();
    FightInArena();
    Until("EventWinPanel");
    StepSeconds(0.5);
  }
  void ToEventWin() { WinArena(); }
  void ToEventReward() {
    WinArena();
    for (int arena = 2; arena <= 3; ++arena) {
      Press("claimButton");
      Until("EventMapPanel");
      Press("EventMapPanel/startButton");
      Until("EventGamePanel");
      FightInArena();
      CloseAbilityShop();
      FightInArena();
      Until("EventWinPanel");
      StepSeconds(0.5);
    }
    Press("claimButton");
    Until("EventRewardSkinPanel");
  }
  void ToEventTimeOff() {
    ToMap();
    Do("wait 20000");
    Until("EventEndPanel");
  }

 protected:
  std::set<std::string> shown;
};

void PrintTo(const ScreenTour::Screen& screen, std::ostream* out) { *out << screen.name; }

class ScreenTourStop : public ScreenTour, public testing::WithParamInterface<ScreenTour::Screen> {};

const ScreenTour::Screen kScreens[] = {
    {"Menu", {"MenuPanel", "SettingsPanel", "CoinsPanel", "ProgressTrackerPanel"}, &ScreenTour::ToMenu},
    {"Shop", {"ShopPanel"}, &ScreenTour::ToShop},
    {"Level", {"GamePanel"}, &ScreenTour::ToLevel},
    {"OverheatOfTypeA", {"DefeatPanel_A"}, &ScreenTour::ToOverheatOfTypeA},
    {"KnockOutOfTypeB", {"DefeatPanel_B"}, &ScreenTour::ToKnockOutOfTypeB},
    {"Result", {"ResultPanel"}, &ScreenTour::ToResult},
    {"SkinReward", {"RewardSkinPanel"}, &ScreenTour::ToSkinReward},
    {"EventTeaser", {"EventPreviewPanel"}, &ScreenTour::ToTeaser},
    {"EventMap", {"EventMapPanel", "FoldingPanel"}, &ScreenTour::ToMap},
    {"EventArena", {"EventGamePanel", "EventProgressTrackerPanel"}, &ScreenTour::ToArena},
    {"EventShop", {"AbilityShopPanel"}, &ScreenTour::ToAbilityShop},
    {"EventDefeat", {"EventDefeatPanel"}, &ScreenTour::ToEventDefeat},
    {"EventWin", {"EventWinPanel"}, &ScreenTour::ToEventWin},
    {"EventReward", {"EventRewardSkinPanel"}, &ScreenTour::ToEventReward},
    {"EventTimeOff", {"EventEndPanel"}, &ScreenTour::ToEventTimeOff},
};

TEST_P(ScreenTourStop, TheWayThereShowsItsScreenAndAMonkeyThereLeavesAGameThatCanBeWon) {
  const Screen& screen = GetParam();
  // CLAWBIT_TOUR_SEED=N gives each stop a different monkey.
  const char* first = std::getenv("CLAWBIT_TOUR_SEED");
  options.seed = engine::ParseInt(first ? first : "").value_or(0) +
                 (std::ranges::find(kScreens, screen.name, &Screen::name) - std::begin(kScreens));
  options.size = SweepSize(options.seed, options.size);
  ASSERT_NO_FATAL_FAILURE(std::invoke(screen.reach, this));
  EXPECT_THAT(shown, testing::IsSupersetOf(screen.panels)) << "On the way to " << screen.name;

  const std::set<std::string> owned = OwnedSkins();
  const Json seen = Do("monkey 120")["seen"];
  RecordProperty("shown", fmt::format("{}", fmt::join(shown, " ")));
  RecordProperty("seen", seen.dump());
  ASSERT_NO_FATAL_FAILURE(ExpectAWinnableGame(owned));
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenTourStop, testing::ValuesIn(kScreens),
                         [](const auto& info) { return info.param.name; });

/// Each panel that the game can show is the goal of a stop on the tour.
TEST(ScreenTourPlan, ReachesEveryPanelThatTheGameShows) {
  // No frame shows these: the stock result screen's offers are not in the game's result queue; the loading panel comes
  // and goes within the frame in which a module loads; the notification tells of the framework's own videos, which the
  // game does not use; no code opens the two popups. "DefeatPanel" stands for the pair A and B, and
  // "CustomMenuPanel" is the menu's other name.
  const std::set<std::string> neverShown = {
      "LosePanel",         "RestartPanel",       "LoadingPanel", "NotificationPopupPanel",
      "ConfirmPopupPanel", "DialoguePopupPanel", "DefeatPanel",  "CustomMenuPanel"};
  std::set<std::string> goals;
  for (const ScreenTour::Screen& screen : kScreens) goals.insert(screen.panels.begin(), screen.panels.end());
  for (const auto& [name, id] : gameplay::UIPanels::Table()) {
    EXPECT_NE(goals.contains(std::string(name)), neverShown.contains(std::string(name))) << name;
  }
}

TEST_F(CarelessPlayer, AKillDuringAPurchaseNeverTakesTheCoinsWithoutGivingTheSkin) {
  OpenShopWithCoins();
  KillAtEveryMoment([&] { Press("randomBtn"); }, [] { EXPECT_EQ(Coins(), OwnedSkins().size() == 3 ? 0 : 2000); });
}

/// Leaving the game while a full bar is on offer, or while the result screen that filled it is up, throws that skin
/// away and makes the next one current. A kill must not do better.
class SkinOffer : public CarelessPlayer {
 protected:
  void SetUp() override {
    CarelessPlayer::SetUp();
    UseShortLevel();
    WriteContent("configs/skins/SkinsProgressConfig.json", R"({"$type": "SkinsProgressConfig", "data": [
      {"Id": "drill_frost", "CountForFull": 1}, {"Id": "grapple_blaze", "CountForFull": 1}]})");
  }
  /// Up to the end of the level's last fight, before the result screen fills the bar.
  void PlayLevel(const std::string& ads = "watched") {
    LaunchToMenu();
    Do("ads " + ads);
    StartLevel();
    ASSERT_EQ(Do("bot 120")["state"], "CustomLevelCompleteState");
  }
  static float Frost() { return Skins().Progress(ESkinType::Drill, "drill_frost"); }
  static bool Forfeited() { return Frost() == 0 && Skins().Data().CurrentProgressionSkinId == "grapple_blaze"; }
  /// As it was before the bar filled, with or without the skin that it fills chosen, or as leaving would have left it.
  static bool AsBeforeOrForfeited() {
    const std::string& current = Skins().Data().CurrentProgressionSkinId;
    return Frost() == 0 && (current.empty() || current == "drill_frost" || current == "grapple_blaze");
  }
};

TEST_F(SkinOffer, AKillWhileItIsOfferedForfeitsTheSkinAsLeavingWould) {
  ASSERT_NO_FATAL_FAILURE(PlayLevel());
  int forfeits = 0;
  KillAtEveryMoment(
      [&] {
        Until("RewardSkinPanel");
        Step();
      },
      [&] {
        EXPECT_TRUE(AsBeforeOrForfeited()) << Skins().Data().CurrentProgressionSkinId << " " << Frost();
        EXPECT_TRUE(Skins().Data().OpenOfferSkinId.empty());
        forfeits += Forfeited();
      });
  EXPECT_GT(forfeits, 0);
}

TEST_F(SkinOffer, AKillOnTheWayToTheClaimLeavesTheSkinWornOrForfeited) {
  ASSERT_NO_FATAL_FAILURE(PlayLevel());
  Until("RewardSkinPanel");
  Press("adBtn");
  const auto worn = [] { return Skins().EquippedId(ESkinType::Drill) == "drill_frost"; };
  int claims = 0, forfeits = 0;
  KillAtEveryMoment([&] { StepUntil(worn); },
                    [&] {
                      EXPECT_TRUE(worn() ? Frost() == 1 : Forfeited()) << Frost();
                      EXPECT_EQ(Skins().Data().CurrentProgressionSkinId, "grapple_blaze");
                      claims += worn();
                      forfeits += !worn();
                    });
  EXPECT_GT(claims, 0);
  EXPECT_GT(forfeits, 0);
}

TEST_F(SkinOffer, ABarThatFilledWithoutAnOfferIsForfeitedByAKillOnlyWhileItsResultScreenIsUp) {
  ASSERT_NO_FATAL_FAILURE(PlayLevel("unready"));
  Until("claimButton");
  StepSeconds(2);
  const Save onResult = KillNow();
  Press("claimButton");
  ReachMenu();
  const Save inMenu = KillNow();

  StartOn(onResult);
  EXPECT_TRUE(Forfeited()) << Frost();
  StartOn(inMenu);
  EXPECT_EQ(Frost(), flow::RewardSkinModel::kFull);
  StartLevel();
  Win();
  Until("RewardSkinPanel");
}

TEST_F(CarelessPlayer, AKillDuringPlayOrAClaimLosesAtMostThePaymentUnderWay) {
  UseShortLevel();
  LaunchToMenu();
  StartLevel();
  ClearRoom();
  Until("btnOk");
  StepSeconds(0.5);
  const auto confirm = [&] {
    Press("btnOk");
    StepSeconds(1.5);
  };
  KillAtEveryMoment(confirm, [] { EXPECT_THAT(Coins(), testing::AnyOf(0, 100)); });

  StartLevel();
  Win();
  StepSeconds(2);
  KillAtEveryMoment([&] { Press("claimButton"); },
                    [&, before = Coins()] {
                      EXPECT_THAT(Coins(), testing::AnyOf(before, before + 500));
                      EXPECT_TRUE(Shows("Level 2"));
                    });
}

TEST_F(CarelessPlayer, OnAFullDiskTheGamePlaysOnAndTheOldSaveStaysWhole) {
  UseShortLevel();
  LaunchToMenu();
  const std::string old = ReadFile(options.preferences);
  {
    const FullDisk fullDisk;
    StartLevel();
    Win();
    Press("claimButton");
    ReachMenu();
  }
  EXPECT_EQ(ReadFile(options.preferences), old);
  EXPECT_THAT(log.TakeErrors(), testing::AllOf(testing::Not(testing::IsEmpty()), Each(HasSubstr("cannot be saved"))));

  LaunchToMenu();
  EXPECT_EQ(Coins(), 700) << "Once there is room again, nothing is lost";
}

TEST_F(CarelessPlayer, TheSameSeedAndTouchesGiveTheSameGameOnEveryFrame) {
  const auto play = [&](engine::Drawing drawing) {
    Quit();
    const TempFolder save;
    options = {.preferences = save.path / "preferences.json", .scene = "Level05", .seed = 5, .drawing = drawing};
    std::vector<std::string> hashes;
    Launch();
    session->afterFrame.push_back([&](const auto&) {
      hashes.push_back(Look("hash"));
      if (drawing != engine::Drawing::Never && hashes.size() % 100 == 0) Screenshot();
    });
    EXPECT_EQ(Do("bot 240 0.2 8")["state"], "CustomLevelCompleteState");
    Quit();
    return hashes;
  };
  const std::vector<std::string> undrawn = play(engine::Drawing::Never);
  const std::vector<std::string> drawn = play(engine::Drawing::OnRequest);
  EXPECT_EQ(std::ranges::mismatch(undrawn, drawn).in1 - undrawn.begin(), std::ssize(drawn));
}

}  // namespace
}  // namespace testing_support
