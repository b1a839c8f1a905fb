/*
 * Picks the node nearest to a position from a list, and from that choice works out how far an
 * object has to move to meet the claw.
 */
#include "gameplay/hitboxes/connecting_points.h"

#include <algorithm>
#include <stdexcept>

namespace gameplay {

using namespace engine;

namespace {
/// How far behind the claw, in metres, the nearest point is measured from.
constexpr float kBehindClaw = 2;
}  // namespace

void ConnectingPoints::Describe(Fields& fields) { fields("points", points); }

Node* ConnectingPoints::GetNearPoint(Vec3 position) const {
  if (points.empty()) throw std::logic_error(GetNode()->Path() + ": ConnectingPoints needs at least one point");
  return std::ranges::min(points, {},
                          [&](const Ref<Node>& point) { return LengthSquared(point->Position() - position); });
}

Vec3 ConnectingPoints::GetOffsetTo(const Node& hookConnectionPoint) const {
  // With the claw at the origin and its up along y, distances are measured from (0, -2, 0). Of
  // points at (0, -1, 0) and (0, 1, 0) the first wins, 1 against 9 squared, and the offset is (0,
  // 1, 0).
  const Vec3 goal = hookConnectionPoint.Position();
  return goal - GetNearPoint(goal - hookConnectionPoint.Up() * kBehindClaw)->Position();
}

}  // namespace gameplay
