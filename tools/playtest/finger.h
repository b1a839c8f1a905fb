#pragma once

#include "engine/platform/host.h"

namespace playtest {

/// The engine's position for the middle of a screenshot's pixel, which counts from the top left; and the pixel that
/// a position lies in.
engine::Vec2 ToScreenPosition(engine::Vec2 pixel);
engine::Vec2i ToPixel(engine::Vec2 screenPosition);

/// The player's one finger, in a screenshot's pixels. Each step reaches the game on a coming frame of its own. A step
/// that a finger cannot take, such as lifting it twice, throws.
class Finger {
 public:
  explicit Finger(engine::Host& host) : host(host) {}

  void Down(engine::Vec2 pixel);
  void Move(engine::Vec2 pixel);
  void Up() { Lift(engine::TouchPhase::Ended); }
  void Cancel() { Lift(engine::TouchPhase::Cancelled); }
  bool IsDown() const { return down; }

  /// The host has cancelled the touch by itself. A script may go on as if the finger were still down, or as if not.
  void Interrupt() { interrupted = true; }

 private:
  void Lift(engine::TouchPhase phase);
  void RequireDown() const;

  engine::Host& host;
  engine::Vec2 position;
  bool down = false;
  bool interrupted = false;
};

}  // namespace playtest
