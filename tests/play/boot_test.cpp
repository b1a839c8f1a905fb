/*
 * Starts the whole game and checks its way from the loading screen to the menu, together with what
 * it saves and loads on the way. A test sets the options or writes a preferences file, launches,
 * waits for the menu, and then looks at the screen, the services, the log or the file that is left
 * after quitting. Several tests launch more than once in the same folder, so a later start reads
 * what an earlier one or the test itself has stored. The last tests cover the device's language,
 * the country lookup and remote values.
 */
#include <fmt/ranges.h>

#include "engine/assets/assets.h"
#include "engine/core/format.h"
#include "engine/core/global.h"
#include "engine/inject/context.h"
#include "engine/platform/preferences.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "event/scheduling/event_config.h"
#include "flow/startup/loading_panel.h"
#include "framework/modules/geo/ip_api_service.h"
#include "framework/modules/loading/loading_controller.h"
#include "framework/remote_config/remote_config.h"
#include "framework/storage/user.h"
#include "gameplay/util/custom_game_config.h"
#include "play/play_test.h"
#include "support/loopback_server.h"

namespace {

using engine::Json;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing_support::LoopbackServer;

// The exact preference key of the user record; the tests use it both to plant a record and to find
// the one that is written.
const std::string kUserKey = "Modules.Core.Modules.Scripts.Model.User.User";

class BootTest : public testing_support::PlayTest {
 protected:
  void LaunchToMenu() {
    Launch();
    ReachMenu();
  }
  // The panel alone is not enough: loading also has to be reported as complete, and the current
  // state has to be the menu's.
  void ReachMenu() {
    Until("MenuPanel");
    ASSERT_TRUE(StepUntil([] { return framework::LoadingController::Instance()->IsLoadingComplete(); }));
    EXPECT_THAT(Look("state").get<std::string>(), testing::EndsWith("MenuState"));
  }

  /// Quits, and reads the saved data.
  Json Saved() {
    Quit();
    return Json::parse(testing_support::ReadFile(options.preferences));
  }
  void Save(const Json& preferences) {
    for (const auto& file : std::filesystem::directory_iterator(folder.path)) {
      // Clears leftovers such as an earlier previous copy, which could otherwise supply the record
      // under test. Subfolders are kept.
      if (file.is_regular_file()) remove(file);
    }
    testing_support::WriteFile(options.preferences, preferences.dump());
  }

  template <class T>
  static T& Service() {
    // Resolved anew at each call, so that after another launch a test talks to the new run's
    // service.
    return *engine::ProjectContext::Instance().GetContainer().Resolve<T>();
  }
};

TEST_F(BootTest, TheLoadingScreenGivesWayToTheMenuAndASecondStartReadsWhatTheFirstSaved) {
  Launch();
  Step(2);
  EXPECT_THAT(Texts(), Contains("Loading…"));
  // The boot scene's panel holds the loading screen's bar and text, which show the same progress.
  const auto panel = engine::Scenes::Find("Boot")->Find("LoadingPanel")->Get<flow::LoadingPanel>();
  // The cast cuts the fraction off, so a bar at 0.399 has to read 39%.
  EXPECT_EQ(panel->loadingText->GetText(), engine::Format("{0}%", static_cast<int>(panel->sliderBar->Value() * 100)));
  ReachMenu();
  EXPECT_THAT(Texts(), testing::Not(Contains("Loading…")));
  // The completion event has to be sent exactly once.
  EXPECT_THAT(TakeOutputNames("analytics"), Contains("game_complete_load").Times(1));
  // The boot scene has given way to the game's, with the player's level behind the menu.
  std::vector<std::string> scenes;
  for (const engine::Scene* scene : engine::Scenes::All()) scenes.push_back(scene->Name());
  EXPECT_THAT(scenes, testing::ElementsAre("GameScene", "Level01"));
  Service<framework::User>().SetCoinsCount(120);
  Service<framework::User>().Save();

  LaunchToMenu();
  // Nothing in this run sets the coins, so the 120 can only come from the saved record.
  EXPECT_EQ(Service<framework::User>().CoinsCount(), 120);
  Quit();
  EXPECT_THAT(log.TakeWarnings(), IsEmpty());
}

TEST_F(BootTest, AUserRecordTypedByHandLoadsAndIsWrittenBackInFull) {
  // This text goes into the record and is expected back unchanged, so its indentation has to match
  // the writer's layout inside the Items list.
  const std::string coins = R"({
      "$type": "Modules.Core.Modules.Scripts.Model.Item.Currency.CoinsCurrency, Ondrel.Core.Modules",
      "IsEquipable": false,
      "Id": "Coins",
      "ReactiveValue": {
        "Value": 250.0,
        "HasValue": true
      },
      "Value": 250.0
    })";
  Save({{kUserKey,
         R"({"SoundEnabled": false, "CurrentLevelIndex": {"Value": 2, "HasValue": true}, "CurrentLevelNumber": 3,
                       "CurrentTimeBonus": {"AddPercentes": 50, "EndTime": 640000000000000001}, "Items": [)" +
             coins + "]}"}});
  LaunchToMenu();
  EXPECT_EQ(Service<framework::User>().CoinsCount(), 250);
  Service<framework::User>().Save();

  // The whole text is compared, so field order and number format count too. Fields that were not
  // typed appear with their defaults, such as VibrationEnabled true, and 50 comes back as 50.0.
  // EndTime has to pass through as an integer: a double has steps of 128 at that size and would
  // lose the final 1.
  EXPECT_EQ(Saved()[kUserKey].get<std::string>(), R"({
  "CurrentTimeBonus": {
    "AddPercentes": 50.0,
    "EndTime": 640000000000000001
  },
  "IsBonusTimeActive": {
    "Value": false,
    "HasValue": true
  },
  "CurrentLevelNumber": 3,
  "CurrentLevelIndex": {
    "Value": 2,
    "HasValue": true
  },
  "CurrentSubLevel": {
    "Value": 0,
    "HasValue": true
  },
  "AttemptsLevel": -1,
  "AttemptsCount": 0,
  "PlayTime": 0.0,
  "FirstBonusTimeReceived": false,
  "SoundEnabled": false,
  "VibrationEnabled": true,
  "Items": [
    )" + coins + R"(
  ],
  "EquippedItems": [],
  "FailsCount": 0
})");
}

TEST_F(BootTest, GarbageInAnyOneRecordIsKeptAndTheRecordTakenFromThePreviousCopy) {
  LaunchToMenu();
  Service<framework::User>().SetCoinsCount(250);
  Service<framework::User>().Data().CurrentLevelIndex.Set(2);
  Service<framework::User>().Save();
  const Json good = Saved();
  // Makes sure that the loop below really meets these two records, since it skips entries
  // silently.
  ASSERT_TRUE(good.contains(kUserKey) && good.contains("Ondrel.GameCore.Main.DataModel"));
  for (const auto& [key, value] : good.items()) {
    // Only records that hold a JSON object as text can be damaged in this way; other preferences
    // are skipped.
    if (!value.is_string() || !value.get<std::string>().starts_with('{')) continue;
    SCOPED_TRACE(key);
    Json damaged = good;
    // Begins like a record but cannot be parsed. One key is damaged per round, and all the others
    // stay good.
    damaged[key] = "{\"half\": [garbage";
    Save(damaged);
    // Has to follow Save, which deletes the plain files in the folder.
    testing_support::WriteFile(options.preferences.string() + ".previous", good.dump());
    LaunchToMenu();
    // The level index 2 is shown counted from one, as Level 3.
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"Level 3", "250"}));
    EXPECT_THAT(log.TakeWarnings(), Contains(HasSubstr("'" + key + "' is taken from the previous copy")));
    const Json saved = Saved();
    // The damaged text is kept under a second key, while the record's own key holds readable data
    // again.
    EXPECT_EQ(saved[key + ".unreadable"], damaged[key]);
    EXPECT_NE(saved[key], damaged[key]);
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(HasSubstr("Error on load " + key)));
  }
}

TEST_F(BootTest, TheDevicesLanguageIsUsedIfThereAreTermsForIt) {
  // Chinese S has its own caption for the loading text; Welsh has none and falls back to the
  // English one.
  for (const auto& [language, caption] : {std::pair("Chinese S", "加载中…"), std::pair("Welsh", "Loading…")}) {
    options.language = language;
    Launch();
    Step(2);
    EXPECT_THAT(Texts(), Contains(caption));
  }
}

TEST_F(BootTest, StartUpWaitsForTheGeoLookupButNotForEver) {
  const LoopbackServer server([](const std::string& path) {
    // One path answers with a country, the other gets an empty text in place of a reply, for the
    // lookup that start-up has to give up on.
    return path == "/stalled" ? "" : LoopbackServer::Reply(200, R"({"country": "CN"})");
  });
  options.geo = server.Url("/geo");
  LaunchToMenu();
  EXPECT_TRUE(Service<framework::IpApiService>().GetGeoData().InCn());

  options.geo = server.Url("/stalled");
  LaunchToMenu();
  // The menu is reached all the same, with the country data marked as not initialised.
  EXPECT_FALSE(Service<framework::IpApiService>().GetGeoData().IsInited);
  // One request for each launch, so the stalled lookup is not repeated.
  EXPECT_EQ(server.Requests(), 2);
}

// A config made for this test: its field hat can be overridden by the remote value hat_price. It
// is registered through the options, as the game itself does not know the type.
struct Prices : framework::RemoteConfig {
  void Describe(engine::Fields& fields) override { fields("hat", hat, {.remote = "hat_price"}); }
  int hat = 0;
};

TEST_F(BootTest, RemoteValuesReachConfigsThatAreLoadedLaterAndBadOnesAreRefusedWithAWarning) {
  WriteContent("configs/Prices.json", R"({"$type": "Prices", "hat": 5})");
  options.registerTypes = [](engine::Registry& registry) { registry.Add<Prices>(); };
  // Values that must be refused: text where a number belongs, negative amounts, a number too large
  // for an int, broken JSON, and chances outside 0 to 100. A vector of pairs is used because a
  // name may occur more than once.
  std::vector<std::pair<std::string, std::string>> bad = {{"hat_price", "free"},
                                                          {"levels_config_list", "[]"},
                                                          {"result_claim_reward", "-100000"},
                                                          {"random_skin_cost", "-1000"},
                                                          {"random_skin_cost", "99999999999999999999"},
                                                          {"ads_coins_add", "-1"},
                                                          {"ability_ads_coins_add", "-300"},
                                                          {"event_claim_reward", "-500"},
                                                          {"session_number_to_show", "abc"},
                                                          {"event_show_data", "[{"},
                                                          {"event_timer_minutes", "0"},
                                                          {"event_player_health", "-5"},
                                                          {"preview_repeat_hours", "-1"},
                                                          {"item_spawn_start_chance", "101"},
                                                          {"item_spawn_start_chance", "-1"}};
  // A list naming a scene that the game lacks is refused whole, even when its other scenes are there.
  const std::vector<std::string> lists = {R"([{"level_id":"X","sublevel_ids":["NoSuchScene"]}])",
                                          R"([{"level_id":"X","sublevel_ids":[""]}])",
                                          R"([{"level_id":"X","sublevel_ids":["Level02"]},{"sublevel_ids":["X"]}])"};
  for (const std::string& list : lists) bad.emplace_back("levels_config_list", list);
  // The least that each field takes: a one-minute run, the teaser whenever asked for, a drop on every kill.
  options.remote = {{"hat_price", "70"},
                    {"defeat_type", "-1"},
                    {"event_timer_minutes", "1"},
                    {"event_player_health", "1"},
                    {"preview_repeat_hours", "0"},
                    {"item_spawn_start_chance", "100"},
                    {"session_count_for_repeat", "-2"}};
  // The bad values come after the good ones of the same name. For event_timer_minutes that is 1
  // and then 0, so the checks below also show that a refused value does not displace an accepted
  // one.
  options.remote.insert(options.remote.end(), bad.begin(), bad.end());
  LaunchToMenu();
  // Lets go of assets that are not in use, so that configs loaded from here on have to receive the
  // remote values afresh.
  engine::Assets::ReleaseUnused();
  // The file says 5 and the remote value 70 wins; the later text "free" has no effect.
  EXPECT_EQ(engine::Assets::Load<Prices>("Prices")->hat, 70);
  const auto event = engine::Assets::Load<event::EventConfig>("event/EventConfig");
  EXPECT_EQ(std::tuple(event->eventTimerInMunites, event->eventPlayerHealth, event->previewShowRepeatHours,
                       event->itemSpawnChance, event->sessionCountForRepeat),
            std::tuple(1, 1, 0, 100, -2));

  const auto game = engine::Assets::Load<gameplay::CustomGameConfig>("game/CustomGameConfig");
  // The hyphen between name and value is a separator, so "- -1" is minus one and "- 500" is plain
  // 500. Apart from defeat_type, the names here were sent only refused values and show what the
  // config had before.
  EXPECT_EQ(game->GetConfigJson(),
            "defeat_type - -1 \nresult_claim_reward - 500 \nrandom_skin_cost - 2000 \nads_coins_add - 500 \n"
            "ability_ads_coins_add - 300 \nevent_claim_reward - 500 \n");
  std::vector<std::string> warned;
  for (const std::string& line : log.TakeWarnings()) {
    // Other warnings may be in the log as well and are left out of the count.
    if (line.starts_with("The remote value ")) warned.push_back(line);
  }
  // There is exactly one warning for each refused value, so the good ones cause none. The loop
  // then checks that each warning names its value and text.
  ASSERT_EQ(warned.size(), bad.size()) << fmt::format("{}", fmt::join(warned, "\n"));
  for (const auto& [name, text] : bad)
    EXPECT_THAT(warned, Contains(HasSubstr(fmt::format("{} = '{}' is", name, text))));

  // A level must still start after all the refused level lists, and it is Level01, so the game's
  // own list is in use.
  Press("playButton");
  Until("CustomSubLevelStartState");
  EXPECT_NE(engine::Scenes::Find("Level01"), nullptr);
  EXPECT_THAT(log.TakeErrors(), IsEmpty());
}

}  // namespace
