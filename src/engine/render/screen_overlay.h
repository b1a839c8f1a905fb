#pragma once

namespace engine {

class DrawList;

/// Something drawn flat over the finished picture of the cameras, such as the interface. See `Graphics::AddOverlay`.
class ScreenOverlay {
 public:
  virtual ~ScreenOverlay() = default;

  /// Adds draws in pixels from the screen's bottom left; z is ignored. They appear in the order added, with neither
  /// depth nor anti-aliasing. It may be asked several times in a frame, or never.
  virtual void DrawOverlay(DrawList& list) = 0;
};

}  // namespace engine
