#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/registry.h"
#include "engine/engine.h"
#include "engine/scene/node.h"
#include "support/log_watch.h"
#include "support/temp_folder.h"

namespace testing_support {

/// The folders of the game's own content, beside the test program.
std::vector<std::filesystem::path> GameContentRoots();

/// A running engine over the game's content, with no scene loaded and an empty project container. The test fails on
/// any error line that it has not taken from `log`.
class EngineTest : public testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 30;

  void SetUp() override { StartEngine(); }
  void TearDown() override { engine.reset(); }

  /// Override to add types to the engine's own. `Types().Add<...>()` does the same from inside a test.
  virtual void RegisterTypes(engine::Registry&) {}
  static engine::Registry& Types();

  /// Tears the engine down and starts a new one over the same files.
  void StartEngine();

  /// Adds a file, such as "templates/crate.json", to the content or puts it in place of the game's.
  void WriteContent(const std::string& path, const std::string& text);

  /// Makes a live node from a node definition, injected from `container` if there is one.
  engine::Node* Spawn(const std::string& definition, engine::Container* container = nullptr);

  void Step(int frames = 1, float seconds = kFrame);
  void StepSeconds(float seconds);
  /// Says whether the condition came to hold within that much time.
  bool StepUntil(const std::function<bool()>& condition, float seconds = 10);

  LogWatch log;
  TempFolder folder;
  engine::UtcTime wallTime = std::chrono::sys_days(std::chrono::year(2030) / 1 / 1);
  std::unique_ptr<engine::Engine> engine;

 private:
  int spawned = 0;
};

}  // namespace testing_support
