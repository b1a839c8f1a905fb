#pragma once

#include "engine/platform/window.h"
#include "engine/render/bitmap.h"
#include "support/engine_test.h"

namespace testing_support {

/// An `EngineTest` with a graphics context and a small square screen.
class GraphicsTest : public EngineTest {
 protected:
  static constexpr int kScreenSize = 64;

  void SetUp() override;
  void TearDown() override;

  /// Draws the screen and reads it back.
  static engine::Bitmap Shot();

  std::unique_ptr<engine::Window> window;
};

/// The pixel at a place given from 0 to 1, from the bottom left.
engine::Color PixelAt(const engine::Bitmap& picture, float x, float y);

/// Matches a colour whose red, green and blue are each within `tolerance` of those expected.
testing::Matcher<engine::Color> LooksLike(engine::Color expected, float tolerance = 0.02f);

}  // namespace testing_support

namespace engine {
inline void PrintTo(const Color& c, std::ostream* out) { *out << fmt::format("({}, {}, {}, {})", c.r, c.g, c.b, c.a); }
}  // namespace engine
