/*
 * Moves the tutorial's step in `GlobalDate` as combat reports what happened. Most steps go forward
 * one at a time through `TryAdvance`; the three handlers cover the jumps, the step back and the
 * end.
 */
#include "gameplay/util/tutorial.h"

#include "framework/ui/ui_manager.h"
#include "gameplay/util/global_date.h"
#include "gameplay/util/ui_panels.h"

namespace gameplay::Tutorial {
namespace {

void HideHints(const framework::UIManager* uiManager) {
  if (ITutorialHud* hud = Hud(uiManager)) hud->HideGameTutorail();
}

}  // namespace

ITutorialHud* Hud(const framework::UIManager* uiManager) {
  return uiManager ? uiManager->TryGetPanel<ITutorialHud>(UIPanels::GamePanel) : nullptr;
}

bool IsAt(std::initializer_list<int> steps) {
  const GlobalDate& flags = GlobalDate::Get();
  return flags.startTutorail && std::ranges::count(steps, flags.tutorailIndex) > 0;
}

bool TryAdvance(const framework::UIManager* uiManager, std::initializer_list<int> steps) {
  if (!IsAt(steps)) return false;
  // The hint has to come before the increment, because the HUD shows the one for the present step.
  if (ITutorialHud* hud = Hud(uiManager)) hud->ShowGameTutorail();
  ++GlobalDate::Get().tutorailIndex;
  return true;
}

void OnDrillActivated(const framework::UIManager* uiManager) {
  int& step = GlobalDate::Get().tutorailIndex;
  if (!Hud(uiManager) || step > kDrill) return;
  HideHints(uiManager);
  // Drilling the enemy instead of throwing it goes from 2 straight to 5, past the second catch and
  // release. From 4 to 6 the step goes up by one; at 0, 1 and 3 only the hints are hidden.
  if (step == kFirstThrow) {
    step = kDrillStop;
  } else if (step >= kSecondRelease) {
    ++step;
  }
}

void OnBulletLost(const framework::UIManager* uiManager) {
  if (!IsAt({kBulletCatch})) return;
  // Goes back from 9 to 8, so that the boss's next shot can play the same step again.
  GlobalDate::Get().tutorailIndex = kBossShot;
  GlobalDate::Get().gamePause = false;
  HideHints(uiManager);
}

void OnBossReached(const framework::UIManager* uiManager) {
  if (!IsAt({kBossShot, kBulletCatch, kHelmetOff, kBossHook})) return;
  GlobalDate& flags = GlobalDate::Get();
  flags.gamePause = false;
  // With this flag cleared, `IsAt` is false for every step, so later calls of `TryAdvance` do
  // nothing.
  flags.startTutorail = false;
  flags.tutorailIndex = kOver;
  HideHints(uiManager);
}

}  // namespace gameplay::Tutorial
