/*
 * Sets up the globals and the engine, then passes outside events on to them. While the flag set by
 * `SetBackground` is up, touches, back presses and text are dropped; otherwise the debug overlay
 * may claim touches and text before `Input` queues them.
 */
#include "engine/platform/host.h"

#include <SDL.h>

#include "engine/audio/audio_mixer.h"
#include "engine/core/global.h"
#include "engine/platform/debug_overlay.h"
#include "engine/platform/outputs.h"
#include "engine/platform/preferences.h"
#include "engine/platform/window.h"
#include "engine/render/graphics.h"

namespace engine {

std::vector<std::filesystem::path> InstalledContentRoots() {
  // SDL may return null here, and then both folders are relative to the working directory.
  const std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), SDL_free);
  const std::filesystem::path folder = base ? base.get() : "";
  return {folder / "system-content", folder / "content"};
}

Host::Host(EngineOptions options, const std::filesystem::path& preferences, std::unique_ptr<Window> openWindow)
    : window(std::move(openWindow)), engine(std::make_unique<Engine>(std::move(options))) {
  // The record comes first, so that it misses nothing and is the last to go.
  Global<Outputs>();
  if (!preferences.empty()) Global<Preferences>().Open(preferences);
  if (window) Global<Graphics>().AttachContext();
}

// Defaulted here, where `Window` is a complete type, as the header only declares it.
Host::~Host() = default;

void Host::SetBackground(bool background) {
  if (std::exchange(inBackground, background) == background) return;
  Global<AudioMixer>().SetPaused(background);
  Engine::NotifyPaused(background);
  if (!background) return;
  // A finger lifted in the background does not reach `Input`, so without this it would stay down.
  Global<Input>().CancelTouches();
  Global<Preferences>().Flush();
}

void Host::SendTouch(const Touch& touch) {
  if (inBackground || Global<DebugOverlay>().TakeTouch(touch)) return;
  Global<Input>().QueueTouch(touch.phase, touch.position, touch.fingerId);
}

void Host::SendBack() {
  if (!inBackground) Global<Input>().QueueBack();
}

void Host::SendText(std::string_view text) {
  if (!inBackground && !Global<DebugOverlay>().TakeText(text)) Global<Input>().QueueText(text);
}

}  // namespace engine
