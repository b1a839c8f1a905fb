/*
 * Drives the level loader through real shows, loads and unloads, and checks which level ends up
 * visible. Show waits for the answer, while Load merely registers a named callback whose outcome
 * lands in calls. The fixture keeps root, under which template levels are created, and placed, the
 * level already in the scene that takes plain configs.
 */
#include "framework/game_core/game_core_test.h"

namespace framework {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;
using LoaderState = LevelResourceLoader::State;

class LevelLoaderTest : public GameCoreTest {
 protected:
  void SetUp() override {
    GameCoreTest::SetUp();
    LoadCore(R"("LevelPreLoads": false)");
    root = levels->GetNode()->Find("Root");
    placed = levels->GetNode()->Find("Placed")->Get<LevelInfo>();
  }

  /// What the loader answered with.
  engine::Ref<LevelInfo> Show(const std::string& id, bool reshow = false) {
    // The optional separates "no answer yet" from a null answer, which is how a failed show ends
    // the wait.
    std::optional<LevelInfo*> shown;
    levels->Show(id, {owner, [&](LevelInfo* level) { shown = level; }}, reshow);
    StepUntil([&] { return shown.has_value(); });
    return shown.value();
  }
  void Load(const std::string& id, const std::string& name) {
    levels->Load(id, {owner, [this, name](LevelResourceLoader& loader) {
                        calls.push_back(name + (loader.IsLoaded().Value() ? " loaded" : " failed"));
                      }});
  }

  engine::Ref<engine::Node> root;
  engine::Ref<LevelInfo> placed;
};

TEST_F(LevelLoaderTest, AConfigGoesToThePlacedLevelAndATemplateIsInstantiated) {
  EXPECT_EQ(Show("a1").Get(), placed.Get());
  EXPECT_EQ(placed->BaseLevelConfig->assetKey, "a1");
  EXPECT_TRUE(placed->GetNode()->IsActive());

  const auto made = Show("b");
  EXPECT_EQ(made->GetNode()->Parent(), root.Get());
  EXPECT_TRUE(made->GetNode()->IsActive());
  EXPECT_FALSE(placed->GetNode()->IsActive());
  EXPECT_THAT(levels->Loaders, ElementsAre(Key("b")));

  EXPECT_EQ(Show("a2").Get(), placed.Get());
  // made is a weak handle here: it turns false once the level built from the template has been
  // destroyed.
  EXPECT_FALSE(made);
  EXPECT_FALSE(root->IsActive());
}

TEST_F(LevelLoaderTest, AShownLevelStartsAfreshOnlyWhenAskedOrHidden) {
  const auto first = Show("b");
  EXPECT_EQ(Show("b").Get(), first.Get());
  const auto second = Show("b", true);
  // The replaced level is gone after a step, so first is checked only then.
  Step();
  EXPECT_FALSE(first);

  EXPECT_TRUE(levels->TryHideCurrentLevel());
  EXPECT_FALSE(levels->TryHideCurrentLevel());
  EXPECT_TRUE(levels->IsLevel("b"));
  EXPECT_NE(Show("b").Get(), second.Get());
  EXPECT_EQ(levels->CurrentLevel(), root->GetInChildren<LevelInfo>());
}

TEST_F(LevelLoaderTest, RequestsShareOneLoadAndAPreloadedLevelShowsAtOnce) {
  Load("a1", "first");
  Load("a1", "second");
  // Callbacks arrive in the next step, not inside Load, and in the order of the requests.
  EXPECT_THAT(TakeCalls(), IsEmpty());
  Step();
  EXPECT_THAT(TakeCalls(), ElementsAre("first loaded", "second loaded"));
  EXPECT_FALSE(levels->IsLevelShowed);
  // No step follows, so this passes because a1 is already loaded.
  levels->Show("a1");
  EXPECT_TRUE(levels->IsLevelShowed);
}

TEST_F(LevelLoaderTest, AFailedLoadTellsThoseWhoWaitAndLeavesTheShownLevel) {
  Show("a1");
  for (const std::string id : {"unlisted", "lost", "broken"}) {
    Load(id, id);
    EXPECT_FALSE(Show(id));
    EXPECT_THAT(TakeCalls(), ElementsAre(id + " failed"));
    EXPECT_THAT(log.TakeErrors(), Contains("Level " + id + " could not be loaded"));
    EXPECT_EQ(levels->GetLevelResourceLoader(id).CurState().Value(), LoaderState::None);
    EXPECT_TRUE(levels->IsLevel("a1") && levels->IsLevelShowed);
  }
  // The failed load went back to None, so the same id can be tried again once usable content
  // exists.
  WriteContent("configs/broken.json", R"({"$type": "LevelConfig"})");
  EXPECT_TRUE(Show("broken"));
}

TEST_F(LevelLoaderTest, UnloadingGivesUpALoadUnderWay) {
  Load("a1", "waiter");
  levels->Show("a1");
  // Show was also waiting on this load; giving it up must leave nothing shown and no loader
  // behind.
  levels->TryUnload("a1");
  Step(3);
  EXPECT_THAT(TakeCalls(), ElementsAre("waiter failed"));
  EXPECT_FALSE(levels->IsLevelShowed);
  EXPECT_THAT(levels->Loaders, IsEmpty());
}

}  // namespace
}  // namespace framework
