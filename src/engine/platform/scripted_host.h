#pragma once

#include <filesystem>
#include <string>

#include "engine/platform/host.h"

namespace engine {

struct Bitmap;

enum class Drawing { Never, OnRequest, EveryFrame };

struct ScriptedHostOptions {
  EngineOptions engine;
  std::filesystem::path preferences;
  Vec2i screenSize{540, 960};
  std::string language = "English";
  bool networkReachable = false;
  /// With `Never` no graphics context is made.
  Drawing drawing = Drawing::Never;
};

/// Milliseconds of real time that one frame took.
struct FrameCost {
  double simulation = 0;
  double drawing = 0;
  /// The part of `simulation` in which this thread was running, which other programs hardly change.
  double simulationCpu = 0;
};

/// The host of tests and tools: no display, no sound device, and clocks that move only when told to. The same
/// options and the same calls give the same game.
class ScriptedHost final : public Host {
 public:
  static constexpr float kFrameSeconds = 1.0f / 30;

  /// Throws if it is to draw and gets no graphics context.
  explicit ScriptedHost(const ScriptedHostOptions& options);

  /// Runs one frame. In the background, and once the game has quit, only the wall clock moves.
  FrameCost Step(float seconds = kFrameSeconds);
  /// Moves only the wall clock.
  void Wait(double seconds);

  /// The screen as the last frame left it. Throws if this host never draws.
  Bitmap Screenshot();

 private:
  void Draw();

  Drawing drawing;
  UtcTime startTime;
  /// Kept apart from the start, since a frame is not a whole number of milliseconds.
  double elapsedSeconds = 0;
  FrameCost cost;
  bool pictureIsCurrent = false;
};

}  // namespace engine
