#pragma once

namespace engine {

/// What one picture of the screen cost, shadow and render-texture passes included.
struct DrawStats {
  int drawCalls = 0;
  int triangles = 0;
  /// Textures that a draw found missing or out of date on the device, and waited for while they were sent.
  int uploads = 0;
};

}  // namespace engine
