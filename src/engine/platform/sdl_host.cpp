/*
 * Runs the game in a window by turning SDL events and the system clock into the engine's input and
 * frames. `Run` repeats a wait and a `RunFrame`, which handles the waiting events first, then
 * reads the system's state, steps the engine, draws and swaps. In the background events are still
 * handled, but no frame runs.
 */
#include "engine/platform/sdl_host.h"

#include <SDL.h>

#include <algorithm>
#include <random>
#include <thread>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/internal/audio_device.h"
#include "engine/core/global.h"
#include "engine/platform/application.h"
#include "engine/platform/debug_overlay.h"
#include "engine/platform/internal/rumble.h"
#include "engine/platform/outputs.h"
#include "engine/platform/screen.h"
#include "engine/platform/system_info.h"
#include "engine/platform/window.h"
#include "engine/render/graphics.h"

namespace engine {
namespace {

constexpr Vec2i kWindowSize{540, 960};
constexpr std::chrono::seconds kNetworkCheckPause(2);

UtcTime WallTime() { return std::chrono::floor<UtcTime::duration>(std::chrono::system_clock::now()); }

}  // namespace

SdlHost::SdlHost(const std::string& name, std::function<void(Registry&)> registerTypes)
    : Host({InstalledContentRoots(), std::random_device()(), WallTime(), std::move(registerTypes)},
           PreferenceFolder(name) / "preferences.json", Window::OnScreen(name, kWindowSize)) {
  // The mouse arrives as finger events, so `Handle` needs no mouse cases, and fingers do not
  // produce mouse events in turn.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "1");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  Global<Outputs>().recording = false;
  Global<Input>().mergesMoves = true;
  Global<Application>().deviceLanguage = DeviceLanguage();
  Global<AudioMixer>().SetDevice(AudioDevice::OpenDefault());
  Global<Rumble>();
  SyncWithSystem();
}

void SdlHost::Run() {
  lastFrame = Clock::now();
  while (!Global<Application>().quitRequested) {
    WaitForNextFrame();
    RunFrame();
  }
}

void SdlHost::RunFrame() {
  const bool wasInBackground = IsInBackground();
  for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
  const auto now = Clock::now();
  const std::chrono::duration<float> elapsed = now - std::exchange(lastFrame, now);
  // `lastFrame` has already moved on, so time in the background is swallowed here: after a minute
  // away, the first frame that runs gets only the time since the call that noticed the return.
  if (wasInBackground || IsInBackground()) return;

  SyncWithSystem();
  engine->RunFrame(elapsed.count(), WallTime());
  Guarded([] { Global<Graphics>().DrawScreen(); });
  Global<Graphics>().Present();
  window->Swap(Global<Application>().verticalSync);
}

void SdlHost::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: return Global<Application>().Quit();
    case SDL_APP_WILLENTERBACKGROUND: return SetBackground(true);
    case SDL_APP_DIDENTERFOREGROUND: return SetBackground(false);
    case SDL_FINGERDOWN: return HandleFinger(event.tfinger, TouchPhase::Began);
    case SDL_FINGERMOTION: return HandleFinger(event.tfinger, TouchPhase::Moved);
    case SDL_FINGERUP: return HandleFinger(event.tfinger, TouchPhase::Ended);
    case SDL_KEYDOWN:
    case SDL_KEYUP: return HandleKey(event.key);
    case SDL_TEXTINPUT: return SendText(event.text.text);
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED: return SetBackground(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: return SetBackground(false);
      }
  }
}

void SdlHost::HandleKey(const SDL_KeyboardEvent& key) {
  const bool down = key.type == SDL_KEYDOWN;
  // These key codes are their own ASCII characters, so the cast loses nothing. Releases must get
  // here too, hence the test of `down` only afterwards.
  if (key.keysym.sym >= SDLK_SPACE && key.keysym.sym <= SDLK_z) {
    Global<Input>().SetKeyHeld(static_cast<char>(key.keysym.sym), down);
  }
  if (!down) return;
  // Ahead of the test for repeats, so that holding the key goes on deleting, while the keys below
  // act once per press.
  if (key.keysym.sym == SDLK_BACKSPACE) return SendText("\b");
  if (key.repeat) return;
  switch (key.keysym.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return SendBack();
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return SendText("\n");
    case SDLK_F1: return Global<DebugOverlay>().Toggle();
  }
}

void SdlHost::HandleFinger(const SDL_TouchFingerEvent& finger, TouchPhase phase) {
  // The smallest free number: with 0 and 1 down, lifting 0 gives the next finger 0 again. A finger
  // already in the map keeps its own.
  int unused = 0;
  while (std::ranges::any_of(fingerIds, [&](const auto& entry) { return entry.second == unused; })) ++unused;
  const auto entry = fingerIds.try_emplace({finger.touchId, finger.fingerId}, unused).first;
  // SDL counts from 0 to 1 downwards, the game in pixels upwards: y 0.25 on a height of 960
  // becomes 720.
  SendTouch({entry->second, phase, Vec2(finger.x, 1 - finger.y) * Vec2(Global<Screen>().size)});
  if (phase == TouchPhase::Ended) fingerIds.erase(entry);
}

void SdlHost::SyncWithSystem() {
  Global<Screen>().Resize(glm::max(window->PixelSize(), 1));
  if (Clock::now() >= networkCheckDue) {
    Global<Application>().networkReachable = HasNetwork();
    networkCheckDue = Clock::now() + kNetworkCheckPause;
  }
  const bool wantsText = Global<Input>().wantsKeyboard || Global<DebugOverlay>().IsOpen();
  if (wantsText != SDL_IsTextInputActive()) (wantsText ? SDL_StartTextInput : SDL_StopTextInput)();
}

void SdlHost::WaitForNextFrame() {
  // Given null, SDL leaves the event in the queue for `RunFrame` to handle.
  if (IsInBackground()) SDL_WaitEvent(nullptr);
  const int rate = Global<Application>().targetFrameRate;
  if (rate <= 0) return;
  // A late frame is not made up for by early ones.
  frameDue = std::max(frameDue + Clock::duration(std::chrono::seconds(1)) / rate, Clock::now());
  // At a rate of 50 the next frame is due 20 ms after the last; if that has passed, now becomes
  // the new base.
  std::this_thread::sleep_until(frameDue);
}

}  // namespace engine
