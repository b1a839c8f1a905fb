/*
 * Works the global DebugOverlay with touches and typed text and checks what reaches a Cheats
 * object. Cheats describes named options through DebugCategory and a plain field, speed; the
 * overlay lists both kinds, while only the plain field shows up in the object's JSON.
 */
#include "engine/platform/debug_overlay.h"

#include "engine/assets/fields.h"
#include "engine/core/global.h"
#include "engine/platform/input.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

struct Cheats : Object {
  void Describe(Fields& fields) override {
    DebugCategory(fields, "Game")
        .Button("Win", [this] { ++wins; })
        .Property(
            "Level", [this] { return levelIndex + 1; }, [this](int level) { levelIndex = level - 1; })
        .Property("Title", [] { return std::string("Office"); });
    fields("speed", speed);
  }

  int wins = 0;
  int levelIndex = 0;
  float speed = 2;
};

class DebugOverlayTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    StartEngine();
    cheats = std::make_unique<Cheats>();
    Overlay().Initialize();
    Overlay().AddOptionContainer(cheats.get());
  }

  /// Taps that line from the top, and says whether the overlay took the touch.
  bool Tap(float x, int line) {
    const Vec2 position(x + 0.5f, 960 - 22 - 31 * line);
    const bool taken = Overlay().TakeTouch({0, TouchPhase::Began, position});
    EXPECT_EQ(Overlay().TakeTouch({0, TouchPhase::Ended, position}), taken);
    Step(5);
    return taken;
  }
  static DebugOverlay& Overlay() { return Global<DebugOverlay>(); }

  std::unique_ptr<Cheats> cheats;
};

TEST_F(DebugOverlayTest, ListsWhatALivingContainerDescribes) {
  std::vector<std::string> lines;
  for (const DebugOption& option : Overlay().Options()) lines.push_back(option.category + "/" + option.name);
  EXPECT_THAT(lines, ElementsAre("Game/Win", "Game/Level", "Game/Title", "General/speed"));
  EXPECT_FALSE(Overlay().Option("Title").set);
  Overlay().Option("speed").set(3.0f);
  EXPECT_EQ(ToJson(*cheats), R"({"speed":3.0})");

  // The overlay does not keep the container alive, and its options must vanish with it.
  cheats.reset();
  EXPECT_TRUE(Overlay().Options().empty());
}

TEST_F(DebugOverlayTest, ThePageIsWorkedByTouchAndKeyboard) {
  EXPECT_FALSE(Tap(55, 1));
  Overlay().Toggle();
  // The page opens only where CLAWBIT_DEV is set; elsewhere the test ends after this check.
  ASSERT_EQ(Overlay().IsOpen(), CLAWBIT_DEV);
  if (!CLAWBIT_DEV) return;
  Step(2);
  EXPECT_TRUE(Tap(55, 1));
  EXPECT_EQ(cheats->wins, 1);

  EXPECT_FALSE(Overlay().TakeText("7"));
  Tap(100, 2);
  // The field holds 1. The first backspace clears it, the second cuts 129 to 12, and the line
  // break sets it, which the setter stores as index 11.
  EXPECT_TRUE(Overlay().TakeText("\b129\b\n"));
  Step(10);
  EXPECT_EQ(cheats->levelIndex, 11);
  EXPECT_FALSE(Overlay().TakeText("7"));
}

TEST_F(DebugOverlayTest, PinnedOptionsStayOverTheGameAndLeaveItTheRestOfTheScreen) {
  if (!CLAWBIT_DEV) GTEST_SKIP();
  Overlay().PinCategory("General", 0);
  Overlay().PinCategory("Game", -1);
  Step(3);
  EXPECT_TRUE(Tap(55, 0));
  EXPECT_EQ(cheats->wins, 1);
  EXPECT_FALSE(Tap(55, 10));

  // A touch this far left unpins the option.
  Tap(20, 0);
  EXPECT_FALSE(Overlay().Option("Win").pinOrder);
}

}  // namespace
}  // namespace engine
