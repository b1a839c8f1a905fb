/*
 * Drives the player along a room's route as a small state machine: ride to a point, arrive, wait
 * for its triggers, go on, and change rooms when the route runs out. `Tick` moves the player,
 * while the watched point's events, boss signals, death and revival change where it is heading.
 * `TargetPoint` is the one place that picks a new point, and it drops the old point's
 * subscriptions first. A boss pull suspends riding without changing the target, so the player
 * returns to the same point afterwards.
 */
#include "gameplay/player/player_controller.h"

#include "engine/assets/assets.h"
#include "engine/core/time.h"
#include "engine/inject/container.h"
#include "framework/game_core/game_flow.h"
#include "framework/game_core/states/level_fail_state.h"
#include "framework/ui/ui_manager.h"
#include "gameplay/level/level_view.h"
#include "gameplay/level/route.h"
#include "gameplay/level/route_point.h"
#include "gameplay/player/camera_controller.h"
#include "gameplay/player/player_entity_visual.h"
#include "gameplay/player/player_settings.h"
#include "gameplay/util/global_date.h"
#include "gameplay/util/tutorial.h"
#include "gameplay/util/ui_panels.h"

namespace gameplay {

void PlayerController::Inject(engine::Container& container) {
  BasePlayerController::Inject(container);
  levelView = container.Resolve<LevelView>();
  uiManager = container.Resolve<framework::UIManager>();
  gameState = container.Resolve<framework::IGameState>();
}

void PlayerController::Initialize() {
  BasePlayerController::Initialize();
  cameraController->SetLightActive(true);
  // Puts the player at the start before the level begins. No point is targeted yet, so it stands
  // still.
  Reset();
}

void PlayerController::SubscribeAll() {
  BasePlayerController::SubscribeAll();
  signalBus->Subscribe(this, &PlayerController::ProcessBossChangeHealthSignal);
}

void PlayerController::Reset() {
  levelView->Init();
  activeNPCs.clear();
  hasReachedFinish = false;
  Route& route = levelView->GetRoute();
  // The start point and the camera values below are read from the calculated route, so this comes
  // first.
  route.CalculateRoute();
  if (const RoutePoint* start = route.GetStartPoint()) {
    StandAt(start->Position(), route.GetCameraRotation(0), route.GetCameraLookAtPoint(0));
  }
}

void PlayerController::StartGameLevel() {
  // The base call runs this class's `Reset`, so the route is rebuilt before its first point is
  // targeted below.
  BasePlayerController::StartGameLevel();
  EndPull();
  isWaitingTriggers = false;
  TargetPoint(0);
}

// Riding

void PlayerController::Tick() {
  if (MayMove()) Move();
}

void PlayerController::Move() {
  if (GlobalDate::Get().gamePause) return;
  playerVisual->SetupRotation(cameraController->Rotation());
  // A pull takes precedence over riding. With neither, the push below still lets the body follow
  // the camera's shake.
  if (IsPulled()) {
    MoveToBoss(playerSettings->defaultMoveToBossSpeed);
  } else if (currentRoutePoint) {
    Ride();
  }
  PushPosition();
}

void PlayerController::Ride() {
  constexpr float kArrivalSqrDistance = 0.01f;
  const engine::Vec3 goal = currentRoutePoint->Position();
  position = engine::MoveTowards(position, goal, movementSpeed * engine::Time::Delta());
  // The waiting flag keeps `Arrive` from running again on every frame of a stop. The squared limit
  // of 0.01 means within 0.1 of the point.
  if (!isWaitingTriggers && engine::LengthSquared(goal - position) < kArrivalSqrDistance) Arrive();
}

void PlayerController::Arrive() {
  RoutePoint* point = currentRoutePoint;
  position = point->Position();
  cameraController->SetLookAtPoint(point->LookAtPoint());
  point->EnterPoint();
  // Coming back from a boss the player still listens, so entering may have moved it on already.
  if (currentRoutePoint != point) return;
  // A point that need not be waited for is left in the same frame in which it is reached.
  if (!point->shouldWaitForAllTriggers) return ProceedToNextPoint();
  ListenToPoint();
  isWaitingTriggers = true;
  Tutorial::TryAdvance(uiManager, {Tutorial::kFirstStop, Tutorial::kDrillStop});
}

void PlayerController::ProceedToNextPoint() {
  RoutePoint* point = currentRoutePoint;
  if (!point) return;
  isWaitingTriggers = false;
  // Leaving a point during a pull takes two calls. This one ends the pull; once the player has
  // ridden back, `Arrive` finds the point no longer waiting and calls again, which targets the
  // next one.
  if (isOverridedPosition) {
    // The player rides back to the point, and then past it.
    EndPull();
    point->shouldWaitForAllTriggers = false;
    return;
  }
  TargetPoint(currentRouteIndex + 1);
  // Comes after the new target is set, when the old point's events are no longer heard here.
  point->ExitPoint();
  // The index is already the new one, so the next room is prepared while the player still rides to
  // the last point.
  if (levelView->GetRoute().IsLastPoint(currentRouteIndex)) levelView->PrepareNextRoom();
  // A null target means that the route has no further point.
  if (!currentRoutePoint && !hasReachedFinish) NextRoom();
}

void PlayerController::NextRoom() {
  currentRouteIndex = 0;
  if (levelView->NextRoom()) {
    TargetPoint(0);
  } else {
    FinishGameLevel();
  }
}

void PlayerController::TargetPoint(int index) {
  StopListening();
  watchedPoint = nullptr;
  currentRouteIndex = index;
  currentRoutePoint = levelView->GetRoute().GetPointByIndex(index);
}

void PlayerController::ListenToPoint() {
  // Guards against hearing an event twice when the same point is listened to again, as after a
  // revival.
  StopListening();
  watchedPoint = currentRoutePoint;
  pointSubscriptions = {watchedPoint->OnAllTriggersActivated.Add(this, &PlayerController::ProceedToNextPoint),
                        watchedPoint->OnAllKillCamTriggersActivated.Add(this, &PlayerController::ProceedKillCam)};
}

void PlayerController::StopListening() {
  for (engine::Subscription& subscription : pointSubscriptions) subscription.Dispose();
  // Also cancels an advance that a revival has scheduled, so dying again before it runs does not
  // move the player on.
  delayedAdvance.Stop();
}

bool PlayerController::PointHasPendingTriggers() const {
  return watchedPoint && watchedPoint->TriggersLeftToActivate() > 0;
}

void PlayerController::ProceedKillCam(engine::Node* target) {
  if (!target) return;
  // Measured from the body; a target beyond the limit leaves the camera as it was.
  const float distance = glm::distance(playerVisual->GetNode()->Position(), target->Position());
  if (distance <= playerSettings->kilCamMaxDistance) cameraController->SetLookAtTransform(target);
}

// Bosses

void PlayerController::ProcessHookBossSignal(const HookBossSignal& signal) { OverridePosition(signal.TargetTransform); }

void PlayerController::OverridePosition(engine::Node* bossPart) {
  // Hooked again before the player is back at the last stage's point: the next point counts this stage.
  if (currentRoutePoint && currentRoutePoint == lastOverridenPoint &&
      currentRoutePoint->TriggersLeftToActivate() <= 0) {
    ProceedToNextPoint();
    if (currentRoutePoint) {
      // The player is pulled away without ever riding to this point, so it is entered here instead
      // of in `Arrive`. Suppose a stage lost at point 4 has ended the pull: a new hook on the way
      // back targets and enters point 5, which then counts the next stage.
      currentRoutePoint->EnterPoint();
      ListenToPoint();
    }
  }
  lastOverridenPoint = currentRoutePoint;
  StartPull(bossPart);
}

// While the watched point still has triggers left, the pull goes on until `ProceedToNextPoint`
// ends it.
void PlayerController::ProcessBossChangeHealthSignal(const BossChangeHealthSignal&) {
  // Between two points none is counting the stages, so none would end the pull.
  if (!PointHasPendingTriggers()) EndPull();
}

// Death

void PlayerController::ProcessPlayerDeathSignal(const PlayerDeathSignal&) {
  // A second death signal before a revival must not report the failure again.
  if (!isAlive) return;
  StopListening();
  Die();
}

void PlayerController::ProcessRevivePlayerSignal(const RevivePlayerSignal&) {
  // The exchange revives the player even when there is no watched point to resume. If the player
  // was already alive, nothing else happens.
  if (std::exchange(isAlive, true) || !watchedPoint) return;
  ListenToPoint();
  // The event for the last trigger is not raised again, so the count has to be checked here or the
  // player would stay at the point.
  if ((isWaitingTriggers || isOverridedPosition) && !PointHasPendingTriggers()) {
    delayedAdvance = Start(ProceedOnceResumed());
  }
}

/// The point's last trigger fell while the player was dead. Moving on may clear the room or win the level, so it has
/// to wait until somebody is there to hear of that.
engine::Task PlayerController::ProceedOnceResumed() {
  // Waits at least one frame, so the advance never runs inside the revive signal itself.
  do {
    co_await engine::NextFrame();
  } while (!HasPlayResumed());
  ProceedToNextPoint();
}

bool PlayerController::HasPlayResumed() const {
  if (dynamic_cast<framework::LevelFailState*>(gameState->CurrentState())) return false;
  // When the game panel cannot be located as an asset, it is not waited for, as the wait would
  // have no end.
  return !engine::Assets::Locate(UIPanels::GamePanel) || uiManager->IsShow(UIPanels::GamePanel);
}

}  // namespace gameplay
