#pragma once

#include "engine/core/task.h"
#include "gameplay/player/base_player_controller.h"

namespace framework {
class IGameState;
class UIManager;
}  // namespace framework

namespace gameplay {

class LevelView;
class RoutePoint;

/// The player of the main mode, who rides each room's route and stops at a point until all that it waits for is done.
/// Hooking a boss pulls the player off the route until that boss loses a stage.
class PlayerController final : public BasePlayerController {
 public:
  void Inject(engine::Container& container) override;
  void Initialize() override;
  void Tick() override;

  void StartGameLevel() override;
  void Reset() override;

  /// The point that the player rides to or stands at; -1 and null until the level starts.
  int CurrentRouteIndex() const { return currentRouteIndex; }
  RoutePoint* CurrentRoutePoint() const { return currentRoutePoint; }
  bool IsWaitingTriggers() const { return isWaitingTriggers; }

 private:
  void SubscribeAll() override;
  void ProcessHookBossSignal(const HookBossSignal& signal) override;
  void ProcessPlayerDeathSignal(const PlayerDeathSignal& signal) override;
  void ProcessRevivePlayerSignal(const RevivePlayerSignal& signal) override;
  void ProcessBossChangeHealthSignal(const BossChangeHealthSignal& signal);
  void Move() override;

  void Ride();
  void Arrive();
  void ProceedToNextPoint();
  void ProceedKillCam(engine::Node* target);
  void OverridePosition(engine::Node* bossPart);
  void NextRoom();
  void TargetPoint(int index);

  void ListenToPoint();
  void StopListening();
  bool PointHasPendingTriggers() const;
  engine::Task ProceedOnceResumed();
  bool HasPlayResumed() const;

  engine::Ref<LevelView> levelView;
  engine::Ref<framework::UIManager> uiManager;
  engine::Ref<framework::IGameState> gameState;

  engine::Ref<RoutePoint> currentRoutePoint;
  int currentRouteIndex = -1;
  bool isWaitingTriggers = false;
  /// The point at which the last boss pull started.
  engine::Ref<RoutePoint> lastOverridenPoint;

  /// The point whose events move the player on. It is remembered through a death, during which they are not heard.
  engine::Ref<RoutePoint> watchedPoint;
  std::array<engine::Subscription, 2> pointSubscriptions;
  engine::Routine delayedAdvance;
};

}  // namespace gameplay
