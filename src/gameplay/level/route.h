#pragma once

#include <vector>
#include "engine/scene/component.h"

namespace gameplay {

class JumpPoint;
class RoutePoint;

/// The way through one room: at least two points, in the order they are ridden.
class Route final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void OnDrawGizmos() override;

  int RoutePointsCount() const { return static_cast<int>(routePoints.size()); }
  bool IsLastPoint(int currentRouteIndex) const { return RoutePointsCount() == currentRouteIndex + 1; }
  // These three give null outside the route.
  RoutePoint* GetPointByIndex(int routePointIndex) const;
  RoutePoint* GetStartPoint() const { return GetPointByIndex(0); }
  RoutePoint* GetNextPoint(int routePointIndex) const { return GetPointByIndex(routePointIndex + 1); }

  engine::Vec3 GetCameraLookAtPoint(int routePointIndex) const;
  /// Along the leg that leads to that point; for the first point, along the one that leaves it.
  engine::Quat GetCameraRotation(int routePointIndex) const;

  /// The height of a jump from `a` to `b`, with `time` going from 0 to 1.
  static float GetJumpHeight(engine::Vec3 a, engine::Vec3 b, float height, float time);
  /// How far `c` has come from `a` towards `b` over the ground, from 0 to 1.
  static float GetJumpTime(engine::Vec3 a, engine::Vec3 b, engine::Vec3 c);

  // These three pass on to every point.
  void Activate();
  void Deactivate();
  void SetActiveNpc(bool isActive);

  /// Goes over the list of points before a ride, and drops any that no longer exist.
  void CalculateRoute();
  /// Makes the route of all active points on this node and below it.
  void FetchRoutePoints();

 private:
  static void DrawJump(engine::Vec3 from, const JumpPoint& to);

  std::vector<engine::Ref<RoutePoint>> routePoints;
  std::vector<engine::Ref<engine::Node>> bonusLevelObjectsShow;
  std::vector<engine::Ref<engine::Node>> bonusLevelObjectsHide;
};

}  // namespace gameplay
