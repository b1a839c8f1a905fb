#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "engine/platform/host.h"

union SDL_Event;
struct SDL_KeyboardEvent;
struct SDL_TouchFingerEvent;

namespace engine {

/// The host of the real game: a portrait window, the loudspeaker and the system's clocks. The mouse is a finger,
/// Escape the back key, and a minimised window is in the background.
class SdlHost final : public Host {
 public:
  /// `name` is the window's title and names the folder of the saved data. Throws, with a message fit to show, when
  /// there is no display.
  SdlHost(const std::string& name, std::function<void(Registry&)> registerTypes);

  /// Runs frames until the game quits or its window is closed.
  void Run();
  /// Takes the waiting events and, unless in the background, runs and shows one frame.
  void RunFrame();

 private:
  using Clock = std::chrono::steady_clock;

  void Handle(const SDL_Event& event);
  void HandleKey(const SDL_KeyboardEvent& key);
  void HandleFinger(const SDL_TouchFingerEvent& finger, TouchPhase phase);
  void SyncWithSystem();
  void WaitForNextFrame();

  Clock::time_point lastFrame = Clock::now();
  Clock::time_point frameDue = Clock::now();
  Clock::time_point networkCheckDue;
  /// Our small numbers for the fingers that are down, by their device's and their own id.
  std::map<std::pair<std::int64_t, std::int64_t>, int> fingerIds;
};

}  // namespace engine
