#pragma once

#include <string>

#include "engine/core/global.h"

namespace gameplay {

/// The few process-wide flags that gameplay and the screens share. Nothing stores them.
struct GlobalDate {
  enum class GameState { NONE, MENU, PLAY, SHOP, SUCCESS, FAIL };

  static GlobalDate& Get() { return engine::Global<GlobalDate>(); }
  /// Whether the first finger has come down on the user interface in this frame.
  static bool isMousePositionOverUI();

  /// The step of the first level's tutorial; see `Tutorial`.
  int tutorailIndex = 0;
  bool startTutorail = false;
  /// Holds the player on the route and keeps a boss from starting a shot. Time goes on.
  bool gamePause = false;
  GameState gameState = GameState::NONE;
  /// The distribution channel, as reported at start-up.
  std::string channel;
  /// The banner has been opened at least once.
  bool isOpenBanner = false;
  // The distributor's bridge writes these three; nothing reads them.
  bool noAd = false;
  bool isRevival = false;
  int revivalNum = 0;
};

}  // namespace gameplay
