/*
 * Turns steps given in pixels into touch events for the host, and refuses a step that does not fit
 * before anything is sent.
 */
#include "playtest/finger.h"

#include <stdexcept>

#include "engine/core/global.h"
#include "engine/platform/screen.h"

namespace playtest {
namespace {

// Undoes itself, so it serves both directions. On a screen 960 high, pixel row 0 becomes 959.5,
// and that comes back as row 0.
engine::Vec2 FlipY(engine::Vec2 point) {
  return {point.x, static_cast<float>(engine::Global<engine::Screen>().size.y) - point.y};
}

}  // namespace

engine::Vec2 ToScreenPosition(engine::Vec2 pixel) { return FlipY(pixel + 0.5f); }

engine::Vec2i ToPixel(engine::Vec2 screenPosition) { return glm::floor(FlipY(screenPosition)); }

void Finger::Down(engine::Vec2 pixel) {
  if (down && !interrupted) throw std::logic_error("The finger is down already");
  down = true;
  // A press made in the background counts as interrupted from the start, so another Down may
  // follow without a lift.
  interrupted = host.IsInBackground();
  position = ToScreenPosition(pixel);
  host.SendTouch({0, engine::TouchPhase::Began, position});
}

void Finger::Move(engine::Vec2 pixel) {
  RequireDown();
  position = ToScreenPosition(pixel);
  host.SendTouch({0, engine::TouchPhase::Moved, position});
}

void Finger::Lift(engine::TouchPhase phase) {
  RequireDown();
  down = false;
  host.SendTouch({0, phase, position});
}

void Finger::RequireDown() const {
  if (!down) throw std::logic_error("The finger is not down");
}

}  // namespace playtest
