#include "support/rope_shape.h"

#include <fmt/format.h>

#include <vector>

namespace testing_support {

using engine::Vec2;
using engine::Vec3;

RopeShape::RopeShape(std::span<const Vec3> points) {
  const Vec3 from = points.front();
  span = glm::distance(from, points.back());
  const Vec3 along = engine::Normalized(points.back() - from);
  const auto offsetOf = [&](Vec3 point) { return point - from - along * glm::dot(point - from, along); };
  Vec3 furthest{};
  for (const Vec3& point : points) {
    if (glm::length(offsetOf(point)) > glm::length(furthest)) furthest = offsetOf(point);
  }
  offset = glm::length(furthest);
  if (offset < 1e-4f) return;

  // In the plane of the line and its furthest point, a bow to that side turns clockwise all along.
  const Vec3 side = furthest / offset;
  std::vector<Vec2> flat;
  for (const Vec3& point : points) {
    flat.emplace_back(glm::dot(point - from, along), glm::dot(offsetOf(point), side));
    otherSide = std::max(otherSide, -flat.back().y);
  }
  for (std::size_t i = 1; i + 1 < flat.size(); ++i) {
    const Vec2 in = flat[i] - flat[i - 1];
    const Vec2 out = flat[i + 1] - flat[i];
    if (glm::length(in) < 1e-5f || glm::length(out) < 1e-5f) continue;
    turnedBack += std::max(0.0f, std::atan2(in.x * out.y - in.y * out.x, glm::dot(in, out)) * engine::kRadToDeg);
  }
}

std::string RopeShape::Fault(float length) const {
  // Rounding aside, a rope in one bow has nothing on the other side and never turns back.
  constexpr float kTurnedBack = 3;
  constexpr float kStretchedOffset = 0.06f;
  if (otherSide > 0.005f * span + 0.002f) return fmt::format("stands off {} m to both sides", otherSide);
  if (turnedBack > kTurnedBack) return fmt::format("turns back by {} degrees", turnedBack);
  const float room = std::max(kStretchedOffset * span, std::sqrt(std::max(length * length - span * span, 0.0f)) / 2);
  if (offset > room) return fmt::format("stands {} m off a span of {} m", offset, span);
  return "";
}

}  // namespace testing_support
