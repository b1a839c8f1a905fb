/*
 * Writes a small game as content files, boots it and hands the tests its flow, user and level
 * loader. SetUp() lays down the module list, levels, scene and state graph; LoadCore() adds the
 * game's config, boots and steps until the scene with the level loader is there. Until then the
 * three references are empty. Tests then fire triggers on the flow and call Settle() to learn
 * where it came to rest.
 */
#pragma once

#include "engine/scene/scene.h"
#include "framework/game_core/levels/level_loader.h"
#include "framework/game_core/state_manager_proxy.h"
#include "framework/modules/registry/modules_controller.h"
#include "framework/storage/user.h"
#include "framework/ui/panel_test.h"

namespace framework {

/// The game-core module with the framework's own states. Level 1 has the sub-levels "a1" and "a2", which are configs;
/// level 2 has "b", which is a template.
class GameCoreTest : public PanelTest {
 protected:
  void SetUp() override {
    PanelTest::SetUp();
    // The module names the config "test_core", which LoadCore() writes; a test that needs other
    // modules has to replace this file before that.
    WriteContent("configs/LoaderConfigs.json", R"({"$type": "LoaderConfigs", "m_configs": [
      {"m_name": "GameCoreModule", "m_loadMode": "LoadOnStart", "m_scenes": [{"m_name": "Core"}],
       "m_installer": {"$type": "GameCoreInstaller"}, "m_configs": ["test_core"]}]})");
    WriteContent("configs/test_levels.json", R"({"$type": "LevelsConfig", "Levels": [
      {"level_id": "A", "sublevel_ids": ["a1", "a2"]}, {"level_id": "B", "sublevel_ids": ["b"]}]})");
    // The last two entries are traps: "nowhere" has no asset, and "broken" has one that cannot be
    // parsed.
    WriteContent("configs/test_table.json", R"({"$type": "LevelsConfigAddressable", "LevelInfos": [
      {"Name": "a1", "Level": "a1"}, {"Name": "a2", "Level": "a2"}, {"Name": "b", "Level": "b"},
      {"Name": "lost", "Level": "nowhere"}, {"Name": "broken", "Level": "broken"}]})");
    WriteContent("configs/a1.json", R"({"$type": "LevelConfig"})");
    WriteContent("configs/a2.json", R"({"$type": "LevelConfig"})");
    WriteContent("configs/broken.json", "{");
    WriteContent("templates/b.json", R"({"components": {"LevelInfo": {}}})");
    // The level loader refers to its two children by name, so renaming either node means changing
    // its fields too. Both start inactive, so no level is on view until the loader shows one.
    WriteContent("scenes/Core.json", R"({"children": [
      {"components": {"SceneContext": {"installers": "*"}, "LevelLoaderInstaller": {}, "GameCoreModule": {},
                      "Animator": {"graph": "test_states"},
                      "LevelLoader": {"m_levelRoot": "Root", "m_levelObject": "Placed"}},
       "children": [{"name": "Root", "active": false}, {"name": "Placed", "active": false, "components": {"LevelInfo": {}}}]}]})");
    // "Between" decides whether a level goes on. With sublevels at 1 both of its transitions match
    // and Play has to win, so the one with the condition stands first; at 0 only the way to Win is
    // open. The anyState entries let a trigger such as OnLevelRestart lead to Play from Win or
    // Fail alike.
    WriteContent("animators/test_states.json", R"({
      "parameters": {"OnNext": "trigger", "OnMenu": "trigger", "OnLevelComplete": "trigger", "OnLevelFail": "trigger",
                     "OnLevelRestart": "trigger", "sublevels": 0, "restarts": 0},
      "anyState": [{"to": "Menu", "when": "OnMenu"}, {"to": "Fail", "when": "OnLevelFail"},
                   {"to": "Between", "when": "OnLevelComplete"}, {"to": "Play", "when": "OnLevelRestart"}],
      "states": {
        "Loading": {"behaviours": [{"$type": "LoadingState"}], "transitions": [{"to": "Menu", "when": "OnNext"}]},
        "Menu": {"behaviours": [{"$type": "MenuState"}], "transitions": [{"to": "Start", "when": "OnNext"}]},
        "Start": {"behaviours": [{"$type": "LevelStartState"}], "transitions": [{"to": "Play", "when": "OnNext"}]},
        "Play": {"behaviours": [{"$type": "SubLevelStartState"}]},
        "Between": {"behaviours": [{"$type": "SubLevelCompleteState"}],
                    "transitions": [{"to": "Play", "when": "OnNext && sublevels > 0"}, {"to": "Win", "when": "OnNext"}]},
        "Win": {"behaviours": [{"$type": "LevelCompleteState"}], "transitions": [{"to": "Start", "when": "OnNext"}]},
        "Fail": {"behaviours": [{"$type": "LevelFailState"}], "transitions": [{"to": "Start", "when": "OnNext"}]}}})");
  }

  /// Boots and loads the module. `settings` are further members of its `GameCoreConfig`.
  void LoadCore(const std::string& settings = R"("Restarts": 0)") {
    // `settings` is pasted in after a comma, so it must hold at least one member and no comma at
    // its end.
    WriteContent("configs/test_core.json", R"({"$type": "GameCoreConfig", "m_levelsConfig": "test_levels",
      "m_levelsConfigAddressable": "test_table", )" +
                                               settings + "}");
    Boot();
    // These can be resolved right after booting, whereas the level loader belongs to the module's
    // scene and has to be waited for. A second call in the same test boots again and replaces all
    // three.
    flow = Resolve<StateManagerProxy>();
    user = Resolve<User>();
    Resolve<ModulesController>()->GetModulesLoader(true)->Execute();
    StepUntil([&] { return (levels = engine::Scenes::Get<LevelLoader>()) != nullptr; });
  }

  // Gives an empty text while there is no state, so a comparison fails with a message instead of a
  // null access.
  std::string State() const { return flow->CurrentState() ? flow->CurrentState()->ClassName() : ""; }
  /// Lets the flow run until it waits for something, and names the state it is then in.
  std::string Settle() {
    StepSeconds(1);
    return State();
  }

  engine::Ref<StateManagerProxy> flow;
  engine::Ref<User> user;
  engine::Ref<LevelLoader> levels;
};

}  // namespace framework
