/*
 * Checks the shipped content with the app's real types registered. One test loads the assets and
 * scenes and expects an empty error log; the other walks the UI templates and compares draw order.
 */
#include "app/app_types.h"
#include "engine/assets/assets.h"
#include "engine/assets/internal/node_loader.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/template.h"
#include "engine/ui/text.h"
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
      // Skips keys that have no file with one of this kind's extensions.
      if (!Assets::ReadFile(kind.folder, key, kind.extensions)) continue;
      engine::Guarded([&] { Assets::Require(*kind.type, engine::IsA<engine::Asset>, key); });
    }
  }
  for (const std::string& key : Assets::Keys("scenes")) {
    engine::Guarded([&] { engine::LoadNodes(Assets::ReadFile("scenes", key, {".json"}).value()); });
  }
  // Read once after both loops, so the errors of several files can show up in one run.
  EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
}

/// The nodes of a tree in the order in which a canvas draws them.
void DrawOrder(const engine::Node& node, std::vector<const engine::Node*>& order) {
  // A parent comes before its children, and a child's whole subtree before the next sibling: A
  // with children B and D, where B holds C, gives A, B, C, D.
  order.push_back(&node);
  for (const engine::Node* child : node.Children()) DrawOrder(*child, order);
}

TEST_F(ContentFiles, ConfettiFallsBehindTheWordsOfEveryScreen) {
  int screens = 0;
  for (const std::string& key : Assets::Keys("templates")) {
    if (!key.starts_with("ui/")) continue;
    std::vector<const engine::Node*> order;
    DrawOrder(Assets::Require<engine::Template>(key)->Prototype(), order);
    const auto confetti = std::ranges::find_if(order, [](const engine::Node* node) {
      return node->name == "Confetti" && node->Get<engine::ParticleSystem>() != nullptr;
    });
    if (confetti == order.end()) continue;
    ++screens;
    // Searches just the nodes drawn before the confetti, since a text found there would lie under
    // it. If there is none, the search returns `confetti` itself. The message dereferences `word`
    // only on failure, when it points to a real node.
    const auto word = std::find_if(order.begin(), confetti,
                                   [](const engine::Node* node) { return node->Get<engine::Text>() != nullptr; });
    EXPECT_TRUE(word == confetti) << key << ": the confetti falls over " << (*word)->Path();
  }
  // Screens without confetti are skipped, so without this minimum the test would pass even if a
  // renamed node left nothing to check.
  EXPECT_GE(screens, 4);
}

}  // namespace
}  // namespace app
