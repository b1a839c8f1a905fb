#pragma once

#include <vector>
#include "engine/core/event.h"
#include "gameplay/level/triggerable.h"

namespace gameplay {

enum class ERoutePointType { None, BonusLevel };

/// A place on a route. Entering it sets going what it watches, and it tells when all of that is done.
class RoutePoint : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void OnDrawGizmos() final { DrawGizmos(); }

  engine::Vec3 Position() const;
  /// What the camera looks at from this point on, until the next is reached.
  engine::Vec3 LookAtPoint() const;
  /// How many triggerables the present visit still waits for.
  int TriggersLeftToActivate() const { return triggersLeftToActivate; }

  /// A point that is not active ignores being entered.
  void Activate() { canInitialize = true; }
  void Deactivate() { canInitialize = false; }

  /// Counts afresh. With nothing pending it clears `shouldWaitForAllTriggers` and is done at once.
  void EnterPoint();
  void ExitPoint();
  /// Switches the nodes of the enemies it watches.
  void SetActiveNpc(bool isActive);

  engine::Event<> OnAllTriggersActivated;
  /// The last thing worth watching has fallen; carries the node to watch.
  engine::Event<engine::Node*> OnAllKillCamTriggersActivated;

  /// It must reach beyond the next point, or the camera turns round as the player passes it.
  engine::Vec3 lookAtPointOffset{0, 1.6f, 0};
  /// Turns the offset with the node, so that a room can be placed at any angle.
  bool offsetTurnsWithNode = false;
  bool shouldWaitForAllTriggers = false;
  std::vector<engine::Ref<TriggerableContainer>> triggerContainers;
  ERoutePointType type = ERoutePointType::None;

 protected:
  virtual void DrawGizmos();

 private:
  void OnWake() override;
  void ProcessTriggerActivation(ITriggerable& triggerable);
  int CountKillCamTriggers() const;
  static bool IsKillCamTrigger(const ITriggerable* triggerable);
  TriggerableContainer* GetTriggerableContainer(const ITriggerable& triggerable) const;

  bool canInitialize = false;
  int triggersLeftToActivate = 0;
  int killCamTriggersCount = 0;
};

/// A route point that its route draws an arc to. It is ridden like any other.
class JumpPoint final : public RoutePoint {
 public:
  void Describe(engine::Fields& fields) override;

  float height = 0;
};

}  // namespace gameplay
