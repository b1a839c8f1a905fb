/*
 * Tests preloading and loading of assets against a catalogue and templates written by the fixture,
 * some deliberately unreadable. A load is started, stepped and then read through its handle.
 */
#include "framework/assets/assets_provider.h"

#include "framework/assets/asset_reference.h"
#include "framework/project_test.h"

namespace framework {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class AssetsProviderTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Blanks the existing catalogue lists, so that a preload finds just the entries written below.
    for (const std::string& key : engine::Assets::Keys("catalogue")) WriteContent("catalogue/" + key + ".json", "[]");
    WriteContent("templates/crate.json", "{}");
    WriteContent("templates/broken.json", "{");
    WriteContent("configs/broken.json", "{");
    WriteContent("catalogue/test.json", R"([
        {"key": "broken", "labels": ["Preload"]},
        {"kind": "configs", "key": "broken", "labels": ["Preload"]},
        {"key": "crate", "id": "0123", "address": "Props/Crate", "labels": ["Preload"]}])");
  }
};

TEST_F(AssetsProviderTest, APreloadKeepsWhatItLoadsSkipsOtherKindsAndOutlivesFailures) {
  AssetsProvider provider;
  int completions = 0;
  provider.PreloadCompleted.Add(&provider, [&] { ++completions; });
  provider.PreloadAssets();
  Step(5);
  EXPECT_EQ(completions, 1);
  // Both broken files are labelled Preload, but one error is logged: the config was never read.
  // The preload still completes.
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("templates/broken.json")));

  // The file is spoiled after the preload, so both loads can succeed only from what the provider
  // kept.
  WriteContent("templates/crate.json", "no longer readable");
  const auto byId = provider.LoadByGuid<engine::Template>("0123");
  const auto byName = provider.LoadByName<engine::Template>("Props/Crate");
  Step();
  EXPECT_NE(byId.Result(), nullptr);
  EXPECT_EQ(byId.Result(), byName.Result());
}

TEST_F(AssetsProviderTest, AReferenceMustNameSomethingAndAnswersAtOnceWhenLoaded) {
  AssetReference<engine::Template> reference;
  EXPECT_THROW(engine::FromJson(R"("nothing")", reference, engine::Dialect::Content), engine::ContentError);
  engine::FromJson(R"("0123")", reference, engine::Dialect::Content);
  // The first load needs a step to finish. Once the asset is loaded, a new request has its result
  // straight away.
  EXPECT_FALSE(reference.LoadAssetAsync().IsDone());
  Step();
  EXPECT_NE(reference.LoadAssetAsync().Result(), nullptr);
}

}  // namespace
}  // namespace framework
