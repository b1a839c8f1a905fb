/*
 * Runs an engine over the game's content plus a temporary folder, and moves it on by a clock that
 * the test owns. Starting the engine and writing content to a running one use the same list of
 * roots, with the temporary folder last, and both end with the same look at its project file.
 * Waiting for a condition runs frames in a loop and never sleeps, so its time limit counts
 * simulated seconds.
 */
#include "support/engine_test.h"

#include <cmath>
#include <fstream>

#include "engine/assets/internal/asset_store.h"
#include "engine/assets/internal/node_loader.h"
#include "engine/assets/internal/project.h"
#include "engine/core/global.h"
#include "engine/scene/template.h"

namespace testing_support {
namespace {

std::vector<std::filesystem::path> RootsWith(const TempFolder& folder) {
  // Made here so that this root exists even before a test has written a file to it.
  std::filesystem::create_directories(folder.path / "content");
  std::vector<std::filesystem::path> roots = GameContentRoots();
  roots.push_back(folder.path / "content");
  return roots;
}

/// The game's project context needs the types of every layer, so only a test's own project file may name one.
void ForgetGameContext(const TempFolder& folder) {
  if (!exists(folder.path / "content/project.json")) engine::Global<engine::Project>().projectContext.clear();
}

}  // namespace

std::vector<std::filesystem::path> GameContentRoots() {
  const std::filesystem::path bin = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  return {bin / "system-content", bin / "content"};
}

engine::Registry& EngineTest::Types() { return engine::Global<engine::Registry>(); }

void EngineTest::StartEngine() {
  // The old engine goes first: the assignment alone would build the new one while the old one was
  // still alive.
  engine.reset();
  engine = std::make_unique<engine::Engine>(engine::EngineOptions{
      .contentRoots = RootsWith(folder),
      .wallTime = wallTime,
      .registerTypes = [this](engine::Registry& registry) { RegisterTypes(registry); },
  });
  ForgetGameContext(folder);
}

void EngineTest::WriteContent(const std::string& path, const std::string& text) {
  const std::filesystem::path file = folder.path / "content" / path;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
  // With no engine yet the file is enough, since StartEngine opens the same roots. A running
  // engine has its store opened again over them.
  if (!engine) return;
  engine::Global<engine::AssetStore>().Open(RootsWith(folder));
  engine::Assets::ReleaseUnused();
  ForgetGameContext(folder);
}

engine::Node* EngineTest::Spawn(const std::string& definition, engine::Container* container) {
  // Counting up first gives spawned1, spawned2 and so on, and a restart of the engine does not
  // begin the names again.
  const std::string name = "spawned" + std::to_string(++spawned);
  return engine::Instantiate(*engine::LoadNodes({name, name, definition}), {}, container);
}

void EngineTest::Step(int frames, float seconds) {
  for (int i = 0; i < frames; ++i) {
    // The clock moves by whole milliseconds while the frame gets the exact seconds: a default
    // frame adds 33 ms, so 30 of them add 990 ms.
    wallTime += std::chrono::milliseconds(std::lround(seconds * 1000));
    engine->RunFrame(seconds, wallTime);
  }
}

void EngineTest::StepSeconds(float seconds) { Step(static_cast<int>(std::lround(seconds / kFrame))); }

bool EngineTest::StepUntil(const std::function<bool()>& condition, float seconds) {
  // The condition is checked before the first frame and once more after the last, so one that
  // already holds costs no frame. The default 10 seconds allow 300 frames.
  for (long left = std::lround(seconds / kFrame); !condition(); --left) {
    if (left <= 0) return false;
    Step();
  }
  return true;
}

}  // namespace testing_support
