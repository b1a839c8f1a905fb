/*
 * Gives the interface tests a canvas of known size, lookup of its nodes by name, and fingers that
 * are played frame by frame.
 */
#pragma once

#include "engine/core/global.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/ui/rect_transform.h"
#include "support/engine_test.h"

namespace engine {

// Takes anything with an x and a y, so a position in space is compared without its z.
MATCHER_P2(IsAt, x, y, "") {
  *result_listener << "it is (" << arg.x << ", " << arg.y << ")";
  return std::abs(arg.x - x) < 0.01f && std::abs(arg.y - y) < 0.01f;
}

/// An overlay canvas of 400 x 800, on which a unit is a pixel.
class UiTest : public testing_support::EngineTest {
 protected:
  // Sets the screen size before the canvas exists and steps once, so that the layout is ready to
  // be read on return.
  void Show(const std::string& children, const std::string& components = R"("Canvas": {})") {
    Global<Screen>().Resize({400, 800});
    canvas = Spawn(R"({"components": {)" + components + R"(}, "children": [)" + children + "]}");
    Step();
  }

  template <class T = RectTransform>
  T& The(std::string_view name) {
    return *Ref<T>(Ref<Node>(canvas->Find(name))->Get<T>());
  }
  Vec2 BottomLeft(std::string_view name) { return Vec2(The(name).WorldCorners()[0]); }

  void Finger(TouchPhase phase, Vec2 pixel, int id = 0) {
    Global<Input>().QueueTouch(phase, pixel, id);
    // A frame after each phase keeps a press and its release from arriving together.
    Step();
  }
  void Tap(Vec2 pixel) {
    Finger(TouchPhase::Began, pixel);
    Finger(TouchPhase::Ended, pixel);
  }

  Node* canvas = nullptr;
};

}  // namespace engine
