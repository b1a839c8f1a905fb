#pragma once

#include <initializer_list>

namespace framework {
class UIManager;
}

namespace gameplay {

/// What combat asks of the in-level HUD, the panel `UIPanels::GamePanel`.
class ITutorialHud {
 public:
  virtual ~ITutorialHud() = default;

  /// Shows the hint that belongs to the present step, and no other.
  virtual void ShowGameTutorail() = 0;
  virtual void HideGameTutorail() = 0;
  /// Shows the hint with that index, and no other.
  virtual void ChangeTutorailText(int pointIndex) = 0;
  /// A room has been cleared and `gamePause` is set. The HUD clears it when the player goes on.
  virtual void CongratulationsNextRoom(bool firstPass) = 0;
};

/// Moves the first level's tutorial along. Its state is a step in `GlobalDate`; each step waits for one happening.
/// Without a HUD the steps move all the same.
namespace Tutorial {

enum Step {
  kFirstStop = 0,      ///< The player stops in front of the first enemy.
  kFirstCatch = 1,     ///< The hook brings it back.
  kFirstThrow = 2,     ///< The hook lets go. Drilling the enemy instead leads to `kDrillStop`.
  kSecondCatch = 3,    ///< The hook brings another back.
  kSecondRelease = 4,  ///< It is drilled, or thrown.
  kDrillStop = 5,      ///< The player stops again.
  kDrill = 6,          ///< The drill starts.
  kBossRoom = 7,       ///< The third room begins.
  kBossShot = 8,       ///< The boss fires; its bullet hangs in the air and the game pauses.
  kBulletCatch = 9,    ///< The hook brings the bullet back.
  kHelmetOff = 10,     ///< The boss loses its helmet.
  kBossHook = 11,      ///< The hook reaches the boss.
  kOver = 12,
};

/// The HUD, or null while it is not shown.
ITutorialHud* Hud(const framework::UIManager* uiManager);

/// Whether the tutorial runs and stands at one of these steps.
bool IsAt(std::initializer_list<int> steps);
/// If it does: shows that step's hint, goes on to the next step and returns true.
bool TryAdvance(const framework::UIManager* uiManager, std::initializer_list<int> steps);

/// The drill has been started.
void OnDrillActivated(const framework::UIManager* uiManager);
/// The hanging bullet has gone without being caught: the pause ends and the boss's next shot takes its place.
void OnBulletLost(const framework::UIManager* uiManager);
/// The boss has been hooked or has died. From `kBossShot` on this ends the tutorial and its pause.
void OnBossReached(const framework::UIManager* uiManager);

}  // namespace Tutorial
}  // namespace gameplay
