#include "app/app_types.h"
#include "engine/assets/assets.h"
#include "engine/assets/internal/node_loader.h"
#include "support/engine_test.h"

namespace app {
namespace {

using engine::Assets;

class ContentFiles : public testing_support::EngineTest {
 protected:
  void RegisterTypes(engine::Registry& registry) override { RegisterAppTypes(registry); }
};

TEST_F(ContentFiles, EveryOneLoads) {
  for (const auto& [type, kind] : Types().assetKinds) {
    for (const std::string& key : Assets::Keys(kind.folder)) {
      if (!Assets::ReadFile(kind.folder, key, kind.extensions)) continue;
      engine::Guarded([&] { Assets::Require(*kind.type, engine::IsA<engine::Asset>, key); });
    }
  }
  for (const std::string& key : Assets::Keys("scenes")) {
    engine::Guarded([&] { engine::LoadNodes(Assets::ReadFile("scenes", key, {".json"}).value()); });
  }
  EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
}

}  // namespace
}  // namespace app
