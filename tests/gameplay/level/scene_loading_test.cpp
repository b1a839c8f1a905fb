/*
 * Checks how level scenes replace one another through the level info component, and how two other
 * scene loaders report that a load is done. The fixture writes four empty scenes and loads
 * GameScene as the single one. Each test then starts further loads and steps the engine so that
 * they can finish before it looks at the scenes.
 */
#include <gmock/gmock.h>

#include "engine/scene/node.h"
#include "gameplay/level/custom_level_info.h"
#include "gameplay/level/debug_controller.h"
#include "gameplay/level/scene_loader.h"
#include "support/gameplay_test.h"

namespace gameplay {
namespace {

using engine::LoadSceneMode;
using engine::Scenes;
using testing::ElementsAre;

class SceneLoadingTest : public testing_support::GameplayTest {
 protected:
  void SetUp() override {
    GameplayTest::SetUp();
    for (const std::string name : {"GameScene", "A", "B", "C"}) WriteContent("scenes/" + name + ".json", "{}");
    Scenes::Load("GameScene", LoadSceneMode::Single);
  }

  // The ten steps give pending loads time to finish; the names keep the order of Scenes::All(),
  // which the ElementsAre checks rely on.
  std::vector<std::string> Settled() {
    Step(10);
    std::vector<std::string> names;
    for (const engine::Scene* scene : Scenes::All()) names.push_back(scene->Name());
    return names;
  }

  static std::shared_ptr<CustomLevelConfig> Level(std::string sceneName) {
    auto config = std::make_shared<CustomLevelConfig>();
    config->sceneName = std::move(sceneName);
    return config;
  }
};

TEST_F(SceneLoadingTest, ALevelReplacesEveryOtherEvenOneThatIsStillLoading) {
  auto* info = engine::Node::Create("Level")->Add<CustomLevelInfo>();
  info->Initialize(Level("A"));
  EXPECT_FALSE(DebugController::IsDebug());
  EXPECT_THAT(Settled(), ElementsAre("GameScene", "A"));

  info->Initialize(Level("B"));
  // No step runs between the two calls, so B has had no time to settle and must not turn up later
  // beside C.
  info->Initialize(Level("C"));
  EXPECT_THAT(Settled(), ElementsAre("GameScene", "C"));
  Scenes::LoadAsync("A", LoadSceneMode::Additive);
  Settled();
  // A scene added from elsewhere must not take the active place from the level.
  EXPECT_EQ(Scenes::Active().Name(), "C");

  info->DeInitialize();
  EXPECT_THAT(Settled(), ElementsAre("GameScene"));
}

TEST_F(SceneLoadingTest, TheManagerAnswersOnlyItsLatestLoadAndOnlyForThatScene) {
  engine::Object owner;
  std::vector<std::string> answers;
  const auto answer = [&] { answers.push_back(Scenes::Active().Name()); };
  Scenes::LoadAsync("A", LoadSceneMode::Additive);
  owner.Start(SceneLoadManager::LoadSceneAsync("B", {&owner, answer}));
  owner.Start(SceneLoadManager::LoadSceneAsync("C", {&owner, answer}));
  Settled();
  // One answer shows that neither the plain load of A nor the superseded request for B called
  // back.
  EXPECT_THAT(answers, ElementsAre("C"));
}

TEST_F(SceneLoadingTest, TheLoaderWaitsForActivationOnlyWhenAsked) {
  SceneLoader loader;
  for (const auto& [name, waits] : {std::pair("A", false), {"B", true}}) {
    const engine::Routine load = loader.LoadSceneAsync(name, LoadSceneMode::Additive, waits);
    ASSERT_TRUE(StepUntil([&] { return !load.IsRunning(); }));
    // Without the wait the routine ends before the scene can be found; with it the scene is there
    // by then.
    EXPECT_EQ(Scenes::Find(name) != nullptr, waits);
  }
}

}  // namespace
}  // namespace gameplay
