/*
 * Starts the engine with a damaged font file and checks that letters still have a width and
 * pixels, and that the damage is logged as one error.
 */
#include "engine/ui/internal/fonts.h"

#include "engine/assets/assets.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using FontsTest = testing_support::EngineTest;

TEST_F(FontsTest, ACorruptFontIsOneErrorAndTheOtherStandsIn) {
  // Read before the loop, which writes over this very name; the last case needs the intact bytes
  // to cut from.
  const std::string whole = Assets::ReadFile("fonts", "Comfortaa-Bold", {".ttf"})->bytes;
  for (const std::string& bytes : {std::string(), std::string("no font at all"), whole.substr(0, 1000)}) {
    WriteContent("fonts/Comfortaa-Bold.ttf", bytes);
    StartEngine();
    internal::Fonts fonts;
    EXPECT_GT(fonts.Advance(U'W'), 0);
    EXPECT_FALSE(fonts.Rasterize(U'W', 32).pixels.empty());
    // In neither font, so it falls to the broken one's empty box.
    EXPECT_EQ(fonts.Advance(U'\U0010FFF0'), 0);
    EXPECT_TRUE(fonts.Rasterize(U'\U0010FFF0', 32).pixels.empty());
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("fonts/Comfortaa-Bold")));
  }
}

}  // namespace
}  // namespace engine
