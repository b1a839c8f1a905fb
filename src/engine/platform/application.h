#pragma once

#include <string>

namespace engine {

/// What the game and the operating system tell each other: `Global<Application>()`.
struct Application {
  /// The host shuts down in order, with status 0, once this frame has ended.
  void Quit() { quitRequested = true; }

  // Set by the game.
  /// Frames a second at most; 0 or less for no limit.
  int targetFrameRate = 60;
  bool verticalSync = true;
  bool quitRequested = false;

  // Set by the host.
  /// Named as in the term files, such as "English" or "Chinese S"; it need not be one that they have.
  std::string deviceLanguage = "English";
  bool networkReachable = false;
};

}  // namespace engine
