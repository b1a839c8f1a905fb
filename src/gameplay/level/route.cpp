/*
 * Keeps the ordered points of a room's path and works out the camera's direction and the shape of
 * jumps from them. Most work is handed on to the points themselves. The loops over the list expect
 * no null entries, which is why CalculateRoute belongs before a ride.
 */
#include "gameplay/level/route.h"

#include "engine/assets/fields.h"
#include "engine/core/global.h"
#include "engine/render/debug_lines.h"
#include "engine/scene/node.h"
#include "gameplay/level/route_point.h"
#include "gameplay/util/utils.h"

namespace gameplay {

void Route::Describe(engine::Fields& fields) {
  fields("routePoints", routePoints);
  fields("bonusLevelObjectsShow", bonusLevelObjectsShow);
  fields("bonusLevelObjectsHide", bonusLevelObjectsHide);
}

RoutePoint* Route::GetPointByIndex(int routePointIndex) const {
  return routePointIndex >= 0 && routePointIndex < RoutePointsCount() ? routePoints[routePointIndex].Get() : nullptr;
}

engine::Vec3 Route::GetCameraLookAtPoint(int routePointIndex) const {
  // An index outside the route throws here, where GetPointByIndex would give null.
  return routePoints.at(routePointIndex)->LookAtPoint();
}

engine::Quat Route::GetCameraRotation(int routePointIndex) const {
  // Chooses the end of the leg to look along. With 4 points, index 0 becomes 1, index 2 stays, and
  // index 9 becomes 3. The lower bound wins over the upper, so a route of fewer than two points
  // throws below.
  const int to = std::max(1, std::min(routePointIndex, RoutePointsCount() - 1));
  return engine::LookRotation(routePoints.at(to)->Position() - routePoints.at(to - 1)->Position());
}

float Route::GetJumpHeight(engine::Vec3 a, engine::Vec3 b, float height, float time) {
  // Runs from -1 to 1, so the factor 1 - fromTop * fromTop is 0 at both ends, where the jump meets
  // a.y and b.y, and 1 half way. With both ends at 0 and a height of 2, time 0.25 gives 2 * 0.75 =
  // 1.5.
  const float fromTop = 2 * (time - 0.5f);
  return engine::LerpUnclamped(a.y, b.y, time) + ((a.y + b.y) / 2 + height) * (1 - fromTop * fromTop);
}

float Route::GetJumpTime(engine::Vec3 a, engine::Vec3 b, engine::Vec3 c) {
  // Height is left out, so the arc of the jump itself does not change the progress. With b 8 away
  // from a and c 2 away, the result is 0.25.
  const auto groundDistance = [a](engine::Vec3 to) { return std::hypot(to.x - a.x, to.z - a.z); };
  return Utils::Map(groundDistance(c), 0, groundDistance(b), 0, 1);
}

void Route::Activate() {
  for (const auto& point : routePoints) point->Activate();
}

void Route::Deactivate() {
  for (const auto& point : routePoints) point->Deactivate();
}

void Route::SetActiveNpc(bool isActive) {
  for (const auto& point : routePoints) point->SetActiveNpc(isActive);
}

void Route::CalculateRoute() {
  // The remaining points keep their order, but those after a dropped one move down by an index.
  std::erase_if(routePoints, [](const RoutePoint* point) { return !point; });
}

void Route::FetchRoutePoints() {
  const std::vector<RoutePoint*> found = GetNode()->GetAllInChildren<RoutePoint>();
  routePoints.assign(found.begin(), found.end());
}

void Route::OnDrawGizmos() {
  constexpr engine::Vec3 kLift{0, 0.25f, 0};
  for (int i = 1; i < RoutePointsCount(); ++i) {
    const engine::Vec3 from = routePoints[i - 1]->Position();
    // The type of the point at the end of a leg decides how the leg is drawn.
    if (const JumpPoint* jump = routePoints[i].As<JumpPoint>()) {
      DrawJump(from, *jump);
    } else {
      engine::Global<engine::DebugLines>().AddLine(from + kLift, routePoints[i]->Position() + kLift, engine::kMagenta);
    }
  }
}

void Route::DrawJump(engine::Vec3 from, const JumpPoint& to) {
  constexpr int kPieces = 10;
  engine::Vec3 last = from;
  for (int piece = 1; piece <= kPieces; ++piece) {
    const float time = static_cast<float>(piece) / kPieces;
    engine::Vec3 next = engine::Lerp(from, to.Position(), time);
    next.y = GetJumpHeight(from, to.Position(), to.height, time);
    // The exchange hands over the old end and stores the new one, so the ten pieces join up.
    engine::Global<engine::DebugLines>().AddLine(std::exchange(last, next), next, engine::kBlue);
  }
}

}  // namespace gameplay
