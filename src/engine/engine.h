#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/time.h"

namespace engine {

class Registry;

/// The moments of a frame at which the engine's systems do their work, in order. Scene and catalogue loads finish,
/// and pending components start, between `Input` and the fixed steps.
enum class Phase {
  Input,
  // Once for each fixed step, after every `OnFixedFrame`:
  FixedTweens,
  Physics,
  // Once a frame again:
  AfterPhysics,
  Tick,  ///< Containers tick. Then come every `OnFrame` and the routines.
  Tweens,
  Animators,
  AfterAnimators,  ///< Then comes every `OnLateFrame`.
  /// What moves in fixed steps is put where it is drawn, part of the way along its last step. Until now every callback
  /// has seen whole steps; from here on, until the next frame's input, everything is where the picture shows it.
  BetweenSteps,
  LateTick,  ///< Containers' late ticks, which see what the picture will show.
  Effects,   ///< Whatever only follows the final poses: particles, trails, ropes, sound.
  Layout,
  Draw,  ///< Then come the end-of-frame waits and destruction.
  Save,
};

struct EngineOptions {
  /// Folders of content. Where several have a file of the same name, the last one holds.
  std::vector<std::filesystem::path> contentRoots;
  std::uint64_t seed = 0;
  UtcTime wallTime;
  /// Adds the game's types and start-up hooks to the engine's own.
  std::function<void(Registry&)> registerTypes;
};

/// One running game. It reads no clock and no device: a host makes it, sets up the device systems (which are
/// globals, see `Global`), calls `Boot` and then `RunFrame` for as long as it likes. Only one exists at a time, and
/// destroying it tears everything down in order: quit callbacks, scenes, the project container, assets, globals.
class Engine {
 public:
  explicit Engine(EngineOptions options);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  /// Runs the start-up hooks, builds the project container and loads the first scene: `scene`, or the one that the
  /// project file names. Returns false, with the reason logged, when that cannot be done.
  bool Boot(const std::string& scene = {});

  void RunFrame(float seconds, UtcTime wallTime);

  /// Tells every active component that the application has gone to the background or come back.
  static void NotifyPaused(bool paused);

  /// A system adds its handler here, usually in the constructor of its global.
  static Event<>& On(Phase phase);

  /// False before an engine exists and from the moment its teardown begins.
  static bool IsRunning();
};

}  // namespace engine
