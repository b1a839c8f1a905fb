#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// A colour as it is shown (sRGB), with straight alpha. In content: "#RRGGBB", "#RRGGBBAA" or [r, g, b, a].
struct Color {
  static std::optional<Color> FromHex(std::string_view text);
  static constexpr Color FromVec4(Vec4 v) { return {v.x, v.y, v.z, v.w}; }

  constexpr Vec4 ToVec4() const { return {r, g, b, a}; }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
  bool operator==(const Color&) const = default;

  float r = 0, g = 0, b = 0, a = 1;
};

inline constexpr Color kWhite{1, 1, 1}, kBlack{0, 0, 0}, kGray{0.5f, 0.5f, 0.5f}, kClear{0, 0, 0, 0};
inline constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};
inline constexpr Color kYellow{1, 1, 0}, kMagenta{1, 0, 1}, kCyan{0, 1, 1};

/// Colours blended along a line; white without keys. In content: one colour, or [[time, colour], ...].
struct Gradient {
  struct Key {
    float time = 0;
    Color color;
  };

  Color Evaluate(float time) const;

  std::vector<Key> keys;  ///< In order of time.
};

}  // namespace engine
