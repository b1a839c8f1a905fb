/*
 * Runs the SDL host without a display or a sound device, feeds it made-up SDL events and checks
 * what reaches the input, the application and the preferences. SetUp prepares the environment,
 * creates the host and runs a first frame; from then on RunFrameWith queues events and runs the
 * one frame that takes them up.
 */
#include "engine/platform/sdl_host.h"

#include <SDL.h>

#include "engine/core/global.h"
#include "engine/platform/application.h"
#include "engine/platform/preferences.h"
#include "support/engine_test.h"
#include "support/files.h"

namespace engine {
namespace {

/// The real host, fed with made-up events in place of a display's.
class SdlHostTest : public testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("ALSOFT_DRIVERS", "null", 1);
    // Puts the preferences below the temporary folder, under Game/, and not among the user's own
    // data.
    setenv("XDG_DATA_HOME", folder.path.c_str(), 1);
    // The locale from which the host must derive the device language "Chinese S".
    setenv("LANG", "zh_CN.UTF-8", 1);
    host.emplace("Game", nullptr);
    host->RunFrame();
  }

  void RunFrameWith(std::initializer_list<SDL_Event> events) {
    for (SDL_Event event : events) SDL_PushEvent(&event);
    host->RunFrame();
  }
  static SDL_Event Finger(Uint32 type, SDL_FingerID id) {
    return {.tfinger = {.type = type, .fingerId = id, .x = 0.5f, .y = 0.25f}};
  }
  static SDL_Event Key(SDL_Keycode key, Uint8 repeat = 0) {
    return {.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = key}}};
  }
  static SDL_Event WindowEvent(Uint8 what) { return {.window = {.type = SDL_WINDOWEVENT, .event = what}}; }

  testing_support::LogWatch log;
  testing_support::TempFolder folder;
  // Created in SetUp, because the environment variables have to be set before it. Declared last,
  // so it is destroyed before the log and the folder.
  std::optional<SdlHost> host;
};

TEST_F(SdlHostTest, HandsOnLanguageFingersKeysAndTheRequestToQuit) {
  EXPECT_EQ(Global<Application>().deviceLanguage, "Chinese S");
  // These ids do not fit in 32 bits, and must come out as the small numbers 0 and 1.
  RunFrameWith({Finger(SDL_FINGERDOWN, 1LL << 40), Finger(SDL_FINGERDOWN, 1LL << 41), Key(SDLK_ESCAPE)});
  EXPECT_THAT(Global<Input>().Touches(),
              testing::ElementsAre(testing::Field(&Touch::fingerId, 0), testing::Field(&Touch::fingerId, 1)));
  EXPECT_TRUE(Global<Input>().BackPressed());

  // Repeats of a held key count as typing for Backspace, but not as another press of Escape.
  RunFrameWith({Key(SDLK_ESCAPE, 1), Key(SDLK_BACKSPACE, 1), {.type = SDL_QUIT}});
  EXPECT_FALSE(Global<Input>().BackPressed());
  EXPECT_EQ(Global<Input>().TypedText(), "\b");
  EXPECT_TRUE(Global<Application>().quitRequested);
}

TEST_F(SdlHostTest, AMinimisedWindowStopsTheGameSavesAndLetsGoOfTheFinger) {
  RunFrameWith({Finger(SDL_FINGERDOWN, 7)});
  const auto frames = Time::FrameCount();
  Global<Preferences>().SetInt("coins", 3);
  RunFrameWith({WindowEvent(SDL_WINDOWEVENT_MINIMIZED)});
  EXPECT_THAT(testing_support::ReadFile(folder.path / "Game/preferences.json"), testing::HasSubstr("coins"));
  RunFrameWith({WindowEvent(SDL_WINDOWEVENT_RESTORED)});
  // Neither the frame that minimises the window nor the one that restores it counts as a frame of
  // the game.
  EXPECT_EQ(Time::FrameCount(), frames);

  host->RunFrame();
  // No event ever lifted the finger; the first frame played after the pause reports it as
  // cancelled.
  EXPECT_THAT(Global<Input>().Touches(), testing::ElementsAre(testing::Field(&Touch::phase, TouchPhase::Cancelled)));
}

}  // namespace
}  // namespace engine
