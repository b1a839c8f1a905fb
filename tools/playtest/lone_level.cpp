#include <nlohmann/json.hpp>

#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/inject/container.h"
#include "engine/scene/read_scene.h"
#include "framework/game_core/game_core_config.h"
#include "framework/game_core/game_core_module.h"
#include "framework/game_core/game_flow.h"
#include "framework/game_core/game_state.h"
#include "framework/game_core/levels/levels_config.h"
#include "framework/game_core/levels/levels_config_addressable.h"
#include "framework/storage/user.h"
#include "gameplay/level/custom_level_info.h"
#include "gameplay/level/installers.h"
#include "playtest/features.h"
#include "playtest/session.h"

namespace playtest {
namespace {

/// The states of content/animators/game_states.json in which a level is being played.
constexpr std::string_view kPlayState = "SubLevel";
constexpr std::string_view kEventPlayState = "EventSubLevel";
constexpr double kLongestStartUp = 60;

enum class SceneKind { Other, Level, EventLevel };

SceneKind KindOf(const std::string& scene) {
  if (!engine::Scenes::Exists(scene)) return SceneKind::Other;
  const auto tree = engine::ReadScene(scene);
  if (tree->GetInChildren<gameplay::LevelInstaller>()) return SceneKind::Level;
  return tree->GetInChildren<gameplay::BaseLevelInstaller>() ? SceneKind::EventLevel : SceneKind::Other;
}

/// The place of a scene's level in the catalogue. One that is not listed counts as the second, which has no tutorial.
int LevelIndexOf(const std::string& scene, const framework::GameCoreConfig& config) {
  const auto& levels = config.LevelsConfig->Levels;
  for (int index = 0; index < std::ssize(levels); ++index) {
    const auto asset = config.LevelsConfigAddressable->GetLevel(levels[index].SubLevels.front());
    const auto level = std::dynamic_pointer_cast<gameplay::CustomLevelConfig>(
        engine::Assets::Find<framework::LevelConfig>(asset.value_or("")));
    if (level && (scene.ends_with(level->sceneName) || level->sceneName.ends_with(scene))) return index;
  }
  return 1;
}

void PutUserAt(const std::string& scene) {
  engine::Container& project = engine::ProjectContext::Instance().GetContainer();
  const auto user = project.Resolve<framework::User>();
  const int index = LevelIndexOf(scene, *project.Resolve<framework::GameCoreConfig>());
  user->Data().CurrentLevelIndex.Set(index);
  user->Data().CurrentLevelNumber = index + 1;
  user->Save();
}

/// Lets start-up run its course, but sends the flow into play where it would have gone to the menu.
void StartUpInto(Session& session, std::string_view state) {
  if (!session.StepUntil([&] { return session.Look("state") != ""; }, kLongestStartUp)) {
    throw std::runtime_error("The game did not start");
  }
  auto* flow = engine::Scenes::Get<framework::GameCoreModule>()->GetNode()->Get<engine::Animator>();
  flow->Play(state);
  session.StepUntil([] { return engine::Scenes::All().size() == 1; }, kLongestStartUp);
  flow->ResetTrigger(framework::GameState::OnNext);
}

}  // namespace

void AddLoneLevel(Session& session) {
  const SceneKind kind = KindOf(session.options.scene);
  if (kind == SceneKind::Other) return;
  session.firstScene.clear();
  session.afterBoot.push_back([&session, kind] {
    StartUpInto(session, kind == SceneKind::Level ? kPlayState : kEventPlayState);
    if (kind == SceneKind::Level) PutUserAt(session.options.scene);
    // With no level shown by the flow so far, this one starts itself.
    engine::Scene* level = engine::Scenes::Load(session.options.scene, engine::LoadSceneMode::Additive);
    if (!level) throw std::runtime_error("The level did not load");
    engine::Scenes::SetActive(*level);
    session.Step();
  });
}

}  // namespace playtest
