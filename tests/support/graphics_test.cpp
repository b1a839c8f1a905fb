/*
 * Gives the engine fixture an off-screen window to draw in, and helps tests check the picture by
 * pixel.
 */
#include "support/graphics_test.h"

#include "engine/core/global.h"
#include "engine/platform/screen.h"
#include "engine/render/graphics.h"

namespace testing_support {

using namespace engine;

void GraphicsTest::SetUp() {
  EngineTest::SetUp();
  window = Window::OffScreen(Vec2i(kScreenSize));
  Global<Screen>().Resize(Vec2i(kScreenSize));
  Global<Graphics>().AttachContext();
}

void GraphicsTest::TearDown() {
  // The engine goes down while the window still exists, the reverse of the order in SetUp.
  EngineTest::TearDown();
  window.reset();
}

Bitmap GraphicsTest::Shot() {
  Global<Graphics>().DrawScreen();
  return Global<Graphics>().ReadScreen();
}

Color PixelAt(const Bitmap& picture, float x, float y) {
  // The cast cuts off the fraction: across 64 pixels, 0.5 gives 32 and 0.99 gives 63.
  return picture.GetPixel(static_cast<int>(x * picture.width), static_cast<int>(y * picture.height));
}

testing::Matcher<Color> LooksLike(Color expected, float tolerance) {
  using testing::Field;
  using testing::FloatNear;
  // Alpha is not compared, so colours that differ only there match.
  return testing::AllOf(Field("r", &Color::r, FloatNear(expected.r, tolerance)),
                        Field("g", &Color::g, FloatNear(expected.g, tolerance)),
                        Field("b", &Color::b, FloatNear(expected.b, tolerance)));
}

}  // namespace testing_support
