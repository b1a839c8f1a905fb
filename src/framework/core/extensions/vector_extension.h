#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace framework::VectorExtension {

/// A point of the quadratic curve from `p0` to `p2` that bends towards `p1`; `t` is clamped to 0..1.
engine::Vec3 GetBezierCurvePoint(engine::Vec3 p0, engine::Vec3 p1, engine::Vec3 p2, float t);

/// "(0.123456, 2)": every digit of every component.
std::string ToFullString(engine::Vec2 vector);
std::string ToFullString(engine::Vec3 vector);
std::string ToFullString(engine::Vec4 vector);

/// The same as a named rich-text line for the log: "<color=#FF0000>[name (1, 2)]</color>".
std::string ToFullColoredString(engine::Vec2 vector, engine::Color color, std::string_view name);
std::string ToFullColoredString(engine::Vec3 vector, engine::Color color, std::string_view name);
std::string ToFullColoredString(engine::Vec4 vector, engine::Color color, std::string_view name);

inline engine::Vec3 GetV3fromV2(engine::Vec2 vector) { return {vector, 0}; }
inline engine::Vec2 GetV2fromV3(engine::Vec3 vector) { return {vector.x, vector.y}; }
std::vector<engine::Vec3> ToVector3Array(std::span<const engine::Vec2> vectors);
std::vector<engine::Vec2> ToVector2Array(std::span<const engine::Vec3> vectors);

}  // namespace framework::VectorExtension
