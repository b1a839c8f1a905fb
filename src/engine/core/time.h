#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

using UtcTime = std::chrono::sys_time<std::chrono::milliseconds>;

/// The game's clocks, in seconds. All of them advance from the host's frame time and stand still within a frame.
class Time {
 public:
  static constexpr float kFixedDelta = 0.02f;
  /// A longer frame counts as this long on the scaled clock, so that a hitch cannot bury the game in fixed steps.
  static constexpr float kMaxDelta = 1.0f / 3;

  /// Scaled time since the start, and of this frame. Inside a fixed step they are that step's.
  static float Now();
  static float Delta();
  /// Time that ignores the time scale, also called real time.
  static float UnscaledNow();
  static float UnscaledDelta();

  /// 0 stops scaled time and physics. A change takes effect with the next frame.
  static float Scale();
  static void SetScale(float scale);

  static std::int64_t FrameCount();
  static bool InFixedStep();
  /// How far this frame lies between the last fixed step and the next, from 0 to 1.
  static float FixedStepFraction();

  /// The device's wall clock, which the player can set backwards.
  static UtcTime UtcNow();
};

}  // namespace engine
