#include <nlohmann/json.hpp>

#include "gameplay/skins/skin_data.h"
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

  void OpenShopWithCoins() {
    options.remote = {{"ads_coins_add", "2000"}};
    LaunchToMenu();
    Press("shopButton");
    Until("ShopPanel");
    Press("adBtn");
    StepSeconds(4);
  }

  /// Kills a copy of the running game at each system call of `play` in turn, and then starts the game on every
  /// different save that this has left behind.
  void KillAtEveryMoment(const std::function<void()>& play, const std::function<void()>& checkNextStart) {
    using Save = std::map<fs::path, std::string>;
    const auto read = [&] {
      Save save;
      for (const auto& file : fs::directory_iterator(folder.path)) {
        if (file.is_regular_file()) save[file] = ReadFile(file);
      }
      return save;
    };
    const auto restore = [&](const Save& save) {
      for (const auto& [file, text] : read()) fs::remove(file);
      for (const auto& [file, text] : save) WriteFile(file, text);
    };

    const Save before = read();
    std::set<Save> leftBehind;
    for (int stops = 0, killed = true; killed; stops += 2) {
      killed = KillAfter(stops, play);
      leftBehind.insert(read());
      restore(before);
    }
    ASSERT_GT(leftBehind.size(), 2u);
    for (const Save& save : leftBehind) {
      Quit();
      restore(save);
      LaunchToMenu();
      checkNextStart();
    }
  }
};

class Monkey : public CarelessPlayer, public testing::WithParamInterface<int> {};

TEST_P(Monkey, LeavesAGameThatCanBeWon) {
  options.seed = GetParam();
  options.channel = GetParam() % 3 == 0 ? "oppo" : "";
  options.remote = {{"random_skin_cost", "500"}, {"defeat_type", std::to_string(GetParam() / 2 % 2)}};
  // On odd seeds the event is there from the start.
  if (GetParam() % 2) {
    options.remote.emplace_back("event_show_data", R"([{"session_increase_number": 1, "session_available_delay": 1}])");
  }
  Launch();
  Until("playButton");
  for (int burst = 0; burst < 2; ++burst) {
    const std::set<std::string> owned = OwnedSkins();
    RecordProperty("seen" + std::to_string(burst), Do("monkey 200")["seen"].dump());
    ASSERT_NO_FATAL_FAILURE(GoHome());
    EXPECT_GE(Coins(), 0);
    EXPECT_THAT(OwnedSkins(), testing::IsSupersetOf(owned));
    EXPECT_EQ(Look("timeScale"), 1);

    Press("playButton");
    Until(kPlaying);
    ASSERT_EQ(Do("bot 240")["state"], "CustomLevelCompleteState") << session->Look().dump();
  }
}

/// CLAWBIT_MONKEYS=500 lets that many loose.
int MonkeyCount() {
  const char* wanted = std::getenv("CLAWBIT_MONKEYS");
  return engine::ParseInt(wanted ? wanted : "").value_or(3);
}

INSTANTIATE_TEST_SUITE_P(Seed, Monkey, testing::Range(0, MonkeyCount()));

TEST_F(CarelessPlayer, AKillDuringAPurchaseNeverTakesTheCoinsWithoutGivingTheSkin) {
  OpenShopWithCoins();
  KillAtEveryMoment([&] { Press("randomBtn"); }, [] { EXPECT_EQ(Coins(), OwnedSkins().size() == 3 ? 0 : 2000); });
}

TEST_F(CarelessPlayer, AKillDuringASkinsClaimLeavesItUnlockedAndIfClaimedWorn) {
  UseShortLevel();
  WriteContent("configs/skins/SkinsProgressConfig.json",
               R"({"$type": "SkinsProgressConfig", "data": [{"Id": "drill_frost", "CountForFull": 1}]})");
  LaunchToMenu();
  StartLevel();
  Win();
  Until("RewardSkinPanel");
  Press("adBtn");
  const auto worn = [] { return Skins().EquippedId(ESkinType::Drill) == "drill_frost"; };
  int claims = 0;
  KillAtEveryMoment([&] { StepUntil(worn); },
                    [&] {
                      EXPECT_TRUE(Skins().IsUnlocked(ESkinType::Drill, "drill_frost"));
                      EXPECT_EQ(OwnedSkins().contains("drill_frost"), worn());
                      claims += worn();
                    });
  EXPECT_GT(claims, 0);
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
