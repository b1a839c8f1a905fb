#pragma once

namespace engine {

/// What one picture of the screen cost, shadow and render-texture passes included.
struct DrawStats {
  int drawCalls = 0;
  int triangles = 0;
};

}  // namespace engine
