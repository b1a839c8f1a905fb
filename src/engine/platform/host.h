#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "engine/platform/input.h"

namespace engine {

class Window;

/// The folders of content that lie beside the running program.
std::vector<std::filesystem::path> InstalledContentRoots();

/// Owns the engine and stands between it and the world: it hands over time, touches and life-cycle events, and has
/// the picture drawn. This is the part that the real host and the scripted one share.
class Host {
 public:
  virtual ~Host();
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  /// See `Engine::Boot`. The globals can be set up between the constructor and this call.
  bool Boot(const std::string& scene = {}) { return engine->Boot(scene); }

  /// In the background time stops, a held touch is cancelled, sound pauses and the preferences are written.
  void SetBackground(bool background);
  bool IsInBackground() const { return inBackground; }

  /// Input for the coming frames. The debug overlay has the first pick.
  void SendTouch(const Touch& touch);
  void SendBack();
  void SendText(std::string_view text);

 protected:
  /// Without a window nothing can be drawn; without a path the preferences stay in memory.
  Host(EngineOptions options, const std::filesystem::path& preferences, std::unique_ptr<Window> window);

  // In this order, since the engine's teardown needs the graphics context.
  std::unique_ptr<Window> window;
  std::unique_ptr<Engine> engine;

 private:
  bool inBackground = false;
};

}  // namespace engine
