/*
 * Helpers that find a point on a curve, write vectors as text, and convert lists of vectors
 * between two and three dimensions. The coloured texts wrap the plain ones in a rich-text colour
 * tag.
 */
#include "framework/core/extensions/vector_extension.h"

#include <fmt/format.h>

#include <algorithm>

namespace framework::VectorExtension {

using engine::Color;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

namespace {

std::string Colored(const std::string& components, Color color, std::string_view name) {
  // Clamping keeps each channel at two hex digits. The colour (1, 0.5, 0) becomes FF8000, as 127.5
  // rounds to 128; alpha is dropped.
  const auto byte = [](float channel) { return std::lround(engine::Clamp01(channel) * 255); };
  return fmt::format("<color=#{:02X}{:02X}{:02X}>[{} {}]</color>", byte(color.r), byte(color.g), byte(color.b), name,
                     components);
}

}  // namespace

// A quadratic curve by repeated interpolation: it starts at `p0`, ends at `p2`, and is only pulled
// towards `p1`. For 0, 10, 0 and `t` 0.5 both inner steps give 5, and so does the result.
Vec3 GetBezierCurvePoint(Vec3 p0, Vec3 p1, Vec3 p2, float t) {
  return engine::Lerp(engine::Lerp(p0, p1, t), engine::Lerp(p1, p2, t), t);
}

std::string ToFullString(Vec2 v) { return fmt::format("({0}, {1})", v.x, v.y); }
std::string ToFullString(Vec3 v) { return fmt::format("({0}, {1}, {2})", v.x, v.y, v.z); }
std::string ToFullString(Vec4 v) { return fmt::format("({0}, {1}, {2}, {3})", v.x, v.y, v.z, v.w); }

std::string ToFullColoredString(Vec2 v, Color color, std::string_view name) {
  return Colored(ToFullString(v), color, name);
}
std::string ToFullColoredString(Vec3 v, Color color, std::string_view name) {
  return Colored(ToFullString(v), color, name);
}
std::string ToFullColoredString(Vec4 v, Color color, std::string_view name) {
  return Colored(ToFullString(v), color, name);
}

std::vector<Vec3> ToVector3Array(std::span<const Vec2> vectors) {
  // Sized in advance, because `transform` writes over existing elements; an empty input gives an
  // empty result.
  std::vector<Vec3> result(vectors.size());
  std::ranges::transform(vectors, result.begin(), GetV3fromV2);
  return result;
}

std::vector<Vec2> ToVector2Array(std::span<const Vec3> vectors) {
  std::vector<Vec2> result(vectors.size());
  std::ranges::transform(vectors, result.begin(), GetV2fromV3);
  return result;
}

}  // namespace framework::VectorExtension
