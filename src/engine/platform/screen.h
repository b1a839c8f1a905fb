#pragma once

#include "engine/core/math.h"

namespace engine {

enum class DeviceOrientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, FaceUp, FaceDown };

/// The surface the game is shown on, in pixels: `Global<Screen>()`. Only hosts and tests write to it.
struct Screen {
  /// Makes the whole of the new size safe, and turns the device to match its shape.
  void Resize(Vec2i newSize) {
    size = newSize;
    safeArea = {Vec2(), Vec2(size)};
    orientation = size.x > size.y ? DeviceOrientation::LandscapeLeft : DeviceOrientation::Portrait;
  }

  Vec2i size{540, 960};
  /// The part that no notch or rounded corner covers.
  Rect safeArea{Vec2(), Vec2(size)};
  DeviceOrientation orientation = DeviceOrientation::Portrait;
};

}  // namespace engine
