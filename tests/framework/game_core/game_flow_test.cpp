/*
 * Plays through the game flow from loading screen to menu, level, result and back, and checks what
 * is shown, saved and reported on the way. Tests set up content first, call LoadCore(), and then
 * drive the flow by its triggers, by a tap on the start button or by debug options. After each
 * trigger they settle and compare the state's class name. Analytics and log lines are taken out as
 * they are read, so each check covers what happened since the one before.
 */
#include "engine/platform/debug_overlay.h"
#include "engine/platform/preferences.h"
#include "framework/game_core/game_core_config.h"
#include "framework/game_core/game_core_data_model.h"
#include "framework/game_core/game_core_module.h"
#include "framework/game_core/game_core_test.h"
#include "framework/game_core/menu_panel.h"
#include "framework/game_core/states/level_end_state.h"

namespace framework {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct RewardData : UIPanelData {
  // Starts at -1, so that a session nobody filled cannot be mistaken for one of level 0.
  int levelIndex = -1;
};

class ResultScreenModule final : public ModuleWithArgs<SessionArgs> {};

class GameFlowTest : public GameCoreTest {
 protected:
  // The result template names the module by its class, so the class must be registered before that
  // template can be built.
  void RegisterTypes(engine::Registry& registry) override {
    GameCoreTest::RegisterTypes(registry);
    registry.Add<ResultScreenModule>();
  }

  // Has to be called before LoadCore(). It replaces the whole module list, which is why the entry
  // of the game core is repeated. Without this module a win leads straight back to the menu.
  void AddResultScreen() {
    WriteContent("templates/result.json", R"({"components": {
      "NodeContext": {"installers": "*"}, "TemplateModuleInstaller": {}, "ResultScreenModule": {}}})");
    WriteContent("configs/LoaderConfigs.json", R"({"$type": "LoaderConfigs", "m_configs": [
      {"m_name": "GameCoreModule", "m_loadMode": "LoadOnStart", "m_scenes": [{"m_name": "Core"}],
       "m_installer": {"$type": "GameCoreInstaller"}, "m_configs": ["test_core"]},
      {"m_name": "ResultScreenModule", "m_moduleRef": "result"}]})");
  }

  void StartLevel() {
    // A failed ASSERT leaves just this helper; the calling test goes on and will fail further down
    // as well.
    ASSERT_EQ(Settle(), "MenuState");
    Tap(PlaceOf("m_startButton"));
    ASSERT_EQ(Settle(), "SubLevelStartState");
    // Drops what was reported up to here, so tests see only the events of the level itself.
    TakeAnalytics();
  }
  std::string CompleteSubLevel() {
    flow->OnLevelComplete();
    return Settle();
  }
  /// The user's record as a restart would find it.
  const UserModel& Saved() const {
    // Loading overwrites the data in memory, so a value that was changed but not saved does not
    // survive this call.
    user->Load();
    return user->Data();
  }
  static SessionArgs& Session() { return *Resolve<GameCoreDataModel>()->LastSessionData; }
  static engine::DebugOption Option(std::string_view name) {
    return engine::Global<engine::DebugOverlay>().Option(name);
  }
};

TEST_F(GameFlowTest, TheLoadingScreenWaitsForTheFirstLevelsAsset) {
  LoadCore();
  auto* module = engine::Scenes::Get<GameCoreModule>();
  EXPECT_TRUE(module->NeedWaitLoadingScreen());
  ASSERT_TRUE(StepUntil([&] { return !module->NeedWaitLoadingScreen(); }));
  EXPECT_EQ(State(), "MenuState");
  // The asset is ready but the level is not shown: the loading screen waits for the one, and the
  // menu does not need the other.
  EXPECT_TRUE(levels->GetLevelResourceLoader("a1").IsLoaded().Value());
  EXPECT_FALSE(levels->IsLevelShowed);
  EXPECT_THAT(TakeAnalytics(), ElementsAre("game_complete_load"));
  EXPECT_EQ(engine::Global<engine::Preferences>().GetString("Ondrel.GameCore.Main.DataModel"), "{}");
}

TEST_F(GameFlowTest, ABrokenFirstLevelDoesNotHoldUpTheMenu) {
  // Must come before LoadCore(), as the first level is already fetched while the module starts.
  WriteContent("configs/a1.json", "{");
  LoadCore();
  EXPECT_EQ(Settle(), "MenuState");
  EXPECT_THAT(log.TakeErrors(), Contains("Level a1 could not be loaded"));
}

TEST_F(GameFlowTest, ARemoteListOfLevelsIsTakenOnlyIfTheTableCanLoadEverySubLevel) {
  LoadCore();
  LevelsConfig& catalogue = *Resolve<GameCoreConfig>()->LevelsConfig;
  // "lost" is in the table, but its asset is not in the game.
  for (const char* missing : {"NoSuchScene", "", "lost"}) {
    // Doubled braces are how fmt writes a single one; the one plain pair is filled with the
    // missing name.
    const std::string list = fmt::format(R"([{{"level_id": "X", "sublevel_ids": ["b", "{}"]}}])", missing);
    catalogue.SetJsonToConfig("levels_config_list", list);
    EXPECT_THAT(
        log.TakeWarnings(),
        ElementsAre(AllOf(HasSubstr("levels_config_list = '" + list + "' is ignored"),
                          HasSubstr(fmt::format("level 'X' has the sub-level '{}', which the game", missing)))));
  }
  // A refused list leaves the old one in force as a whole, even though its sub-level "b" could
  // have been loaded.
  EXPECT_EQ(UserExtension::GetTargetLevelId(*user, *Resolve<GameCoreConfig>()), "a1");

  catalogue.SetJsonToConfig("levels_config_list", R"([{"level_id": "X", "sublevel_ids": ["b", "a2"]}])");
  EXPECT_THAT(log.TakeWarnings(), IsEmpty());
  StartLevel();
  EXPECT_TRUE(levels->IsLevel("b"));
}

TEST_F(GameFlowTest, TheMenuCanBeSkippedOrShowTheLevel) {
  LoadCore(R"("ShowMenu": false)");
  EXPECT_EQ(Settle(), "SubLevelStartState");
  EXPECT_THAT(TakeAnalytics(), ElementsAre("game_complete_load", "game_start_level"));
  EXPECT_THAT(ui->Panels(), IsEmpty());

  // Boots a second time with other settings, so nothing of the first run's flow is left to disturb
  // this half.
  LoadCore(R"("ShowLevelOnMenu": true)");
  EXPECT_EQ(Settle(), "MenuState");
  EXPECT_TRUE(levels->IsLevel("a1"));
  EXPECT_FALSE(ui->TryGetPanel<MenuPanel>()->Data->LevelCompleted);
}

TEST_F(GameFlowTest, ALevelIsWonAfterItsLastSubLevel) {
  LoadCore();
  StartLevel();
  EXPECT_TRUE(levels->IsLevel("a1"));
  EXPECT_THAT(ui->Panels(), IsEmpty());
  EXPECT_EQ(CompleteSubLevel(), "SubLevelStartState");
  EXPECT_TRUE(levels->IsLevel("a2"));

  EXPECT_EQ(CompleteSubLevel(), "MenuState") << "there is no result screen";
  EXPECT_THAT(TakeAnalytics(), ElementsAre("game_complete_level attempts_count=1"));
  EXPECT_TRUE(ui->TryGetPanel<MenuPanel>()->Data->LevelCompleted);
  EXPECT_FALSE(levels->IsLevelShowed);
  // While the menu is up, the next level's first sub-level is already loaded in advance.
  EXPECT_TRUE(levels->GetLevelResourceLoader("b").IsLoaded().Value());
  EXPECT_EQ(Saved().CurrentLevelIndex.Value(), 1);
  EXPECT_EQ(Saved().CurrentSubLevel.Value(), 0);
  // The index moves on with the win, but the number follows when the next level starts: 1 here, 2
  // after StartLevel().
  EXPECT_EQ(Saved().CurrentLevelNumber, 1);

  StartLevel();
  EXPECT_TRUE(levels->IsLevel("b"));
  EXPECT_EQ(Saved().CurrentLevelNumber, 2);
}

TEST_F(GameFlowTest, AWinAtTheLastLevelThatCanBeStoredIsKeptThere) {
  AddResultScreen();
  LoadCore();
  Settle();
  user->Data().CurrentLevelIndex.Set(UserModel::kLastLevelIndex);
  // Saved so that the position is also what a later Saved() finds.
  user->Save();
  StartLevel();
  CompleteSubLevel();
  ASSERT_EQ(CompleteSubLevel(), "LevelCompleteState");
  // Moving on by one would pass the largest index that can be stored, so the win leaves it where
  // it is.
  EXPECT_EQ(Saved().CurrentLevelIndex.Value(), UserModel::kLastLevelIndex);
  EXPECT_THAT(log.TakeWarnings(), IsEmpty());
  // The replay is of that same level.
  flow->OnLevelRestart();
  Settle();
  EXPECT_EQ(Saved().CurrentLevelIndex.Value(), UserModel::kLastLevelIndex);
  EXPECT_EQ(Saved().CurrentLevelNumber, UserModel::kMostLevels);
  EXPECT_EQ(Saved().AttemptsCount, 1);
}

TEST_F(GameFlowTest, TheResultScreenGetsTheFilledSessionAndCanReplayTheLevel) {
  AddResultScreen();
  LoadCore(R"("UnloadLevelBeforeResult": true)");
  Resolve<engine::SignalBus>()->Subscribe<SessionArgs>(owner, [&](const SessionArgs& session) {
    // Asking twice must give the same object: the session later holds one entry, with the index
    // written by the second call.
    session.GetOrCreateWidgetArgs<RewardData>();
    session.GetOrCreateWidgetArgs<RewardData>()->levelIndex = user->Data().CurrentLevelIndex.Value();
  });
  StartLevel();
  CompleteSubLevel();
  ASSERT_EQ(CompleteSubLevel(), "LevelCompleteState");
  EXPECT_FALSE(levels->IsLevelShowed);
  const auto session = engine::Ref(engine::Scenes::Get<ResultScreenModule>())->Args();
  EXPECT_TRUE(session->IsWin);
  EXPECT_EQ(session->WidgetArgs().size(), 1u);
  // The session was filled while the index was still 0, before the win moved it on.
  EXPECT_EQ(session->GetWidgetArgs<RewardData>()->levelIndex, 0);
  // Arguments are found by their exact class; RewardData does not answer for its base.
  EXPECT_EQ(session->GetWidgetArgs<UIPanelData>(), nullptr);

  flow->OnLevelRestart();
  EXPECT_EQ(Settle(), "SubLevelStartState");
  EXPECT_TRUE(levels->IsLevel("a1"));
  EXPECT_EQ(Saved().AttemptsCount, 1);
  // The replay uses the same session object again, so the win and the widget arguments of the last
  // round have to be cleared.
  EXPECT_FALSE(session->IsWin);
  EXPECT_THAT(session->WidgetArgs(), IsEmpty());
}

TEST_F(GameFlowTest, AFailIsReportedOnlyWhenNoRestartIsLeft) {
  LoadCore(R"("Restarts": 1)");
  StartLevel();
  flow->OnLevelFail();
  EXPECT_EQ(Settle(), "LevelFailState");
  // The first fail uses up the single restart and is not reported; the second, with none left, is
  // reported with attempts_count=2.
  EXPECT_EQ(Session().RestartsCount, 1);
  EXPECT_THAT(TakeAnalytics(), IsEmpty());

  flow->OnLevelComplete();
  flow->OnLevelFail();
  EXPECT_EQ(Settle(), "LevelFailState") << "the state that was left no longer listens";
  flow->OnLevelRestart();
  EXPECT_EQ(Settle(), "SubLevelStartState");
  EXPECT_TRUE(levels->IsLevelShowed);

  flow->OnLevelFail();
  Settle();
  EXPECT_THAT(TakeAnalytics(), ElementsAre("game_fail_level attempts_count=2"));
  flow->OnReturnToMenu();
  EXPECT_EQ(Settle(), "MenuState");
  // A fail does not move the player on, however often it happens.
  EXPECT_EQ(Saved().CurrentLevelIndex.Value(), 0);
}

TEST_F(GameFlowTest, StateHandlersRunForTheirClassAndThoseDerivedFromIt) {
  struct Watcher : engine::Object {
    void OnState(BaseGameState& state) { seen.push_back(state.ClassName()); }
    Lines seen;
  };
  LoadCore();
  StartLevel();
  Watcher all, ends;
  // Without a class the handler hears every state entered from here on; the next line narrows it
  // to states derived from LevelEndState, and to leaving them.
  flow->StateEnterSubscribers.Subscribe(&all, &Watcher::OnState);
  flow->StateExitSubscribers.Subscribe<LevelEndState>(&ends, &Watcher::OnState);
  flow->OnLevelFail();
  Settle();
  // A subscription is removed under the class it was made for, so naming LevelEndState finds
  // nothing and the handler stays.
  EXPECT_FALSE(flow->StateEnterSubscribers.Unsubscribe<LevelEndState>(&all, &Watcher::OnState));
  EXPECT_TRUE(flow->StateEnterSubscribers.Unsubscribe(&all, &Watcher::OnState));
  // Goes from Fail through Start to Play. The first watcher is off by now and misses both, while
  // the second sees LevelFailState being left. The state before the current one is therefore
  // LevelStartState.
  flow->OnStateComplete();
  Settle();

  EXPECT_THAT(all.seen, ElementsAre("LevelFailState"));
  EXPECT_THAT(ends.seen, ElementsAre("LevelFailState"));
  EXPECT_EQ(flow->PreviewState()->ClassName(), "LevelStartState");
}

TEST_F(GameFlowTest, DefaultParametersNameTheSubLevelBeingReported) {
  LoadCore();
  StepSeconds(2.5f);
  user->SetCoinsCount(12.5);
  struct Case {
    int index, subLevel;
    const char* id;
  };
  // Level A has sub-levels 0 and 1. A position of 2 is past its end and still names "a2", the last
  // one played; so does index 1 with sub-level 0, where the index has moved on but the level
  // number is still 1.
  for (const auto& [index, subLevel, id] : {Case{0, 0, "a1"}, Case{0, 1, "a2"}, Case{0, 2, "a2"}, Case{1, 0, "a2"}}) {
    user->Data().CurrentLevelIndex.Set(index);
    user->Data().CurrentSubLevel.Set(subLevel);
    // The coins are already present, to show that a filler overwrites a value instead of keeping
    // it. The 2.5 seconds played are reported as 2.
    AnalyticsParameters parameters{{"coins", 0}};
    for (const ParameterFiller& fill : Resolve<IAnalytics>()->ParametersFiller()) fill(parameters);
    const AnalyticsParameters expected{{"coins", 12.5}, {"secs_in_game", 2}, {"level_number", 1}, {"sublevel_id", id}};
    EXPECT_EQ(parameters, expected) << index << " " << subLevel;
  }
}

TEST_F(GameFlowTest, APositionPastTheLevelsEndFallsBackToItsFirstSubLevel) {
  LoadCore();
  Settle();
  user->Data().CurrentSubLevel.Set(2);
  user->Save();
  EXPECT_EQ(UserExtension::GetTargetLevelId(*user, *Resolve<GameCoreConfig>()), "a1");
  EXPECT_THAT(log.TakeErrors(),
              ElementsAre("Can't start levelIndex(0) with subLevelIndex(2), because total sublevels 2"));
  // Mended and saved, so that it is not met again on every start.
  EXPECT_EQ(Saved().CurrentSubLevel.Value(), 0);
  EXPECT_EQ(UserExtension::GetTargetLevelId(*user, *Resolve<GameCoreConfig>()), "a1");
  EXPECT_THAT(log.TakeErrors(), IsEmpty());
  Option("ReloadLevel").press();
  EXPECT_TRUE(levels->IsLevel("a1"));
}

TEST_F(GameFlowTest, DebugOptionsJumpToALevelAndEndIt) {
  LoadCore();
  StartLevel();
  Option("CoinsCount").set(70.0);
  Saved();
  EXPECT_EQ(user->CoinsCount(), 70);

  Option("LevelNumber").set(2);
  // 0 is below the first level number and must leave the choice at level 2, which is "B".
  Option("LevelNumber").set(0);
  EXPECT_EQ(Option("LevelId").get(), engine::DebugValue("B"));
  Option("ReloadLevel").press();
  Option("GiftsModule").press();
  Option("TestEvent").press();
  Settle();
  EXPECT_TRUE(levels->IsLevel("b"));
  // Neither the reload nor the gifts option reports anything; the single event is the one sent on
  // purpose.
  EXPECT_THAT(TakeAnalytics(), ElementsAre("test_event"));

  Option("FailLevel").press();
  EXPECT_EQ(Settle(), "LevelFailState");
}

}  // namespace
}  // namespace framework
