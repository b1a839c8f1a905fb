#pragma once

#include "engine/assets/codecs.h"
#include "engine/core/math.h"

namespace engine {

/// Two points of a parent's rectangle, as fractions of its size; they differ on an axis that stretches. In content:
/// [x, y], [minX, minY, maxX, maxY], or words joined by hyphens: "center", "top", "bottom-left", "stretch",
/// "top-stretch" (all along the top), "left-stretch".
struct Anchors {
  Vec2 min{0.5f};
  Vec2 max{0.5f};
};

/// A point of a rectangle, as fractions of its size. In content: [x, y], or words as for `Anchors`.
struct Alignment {
  /// The bottom left corner of something of that size, placed in `area`.
  Vec2 Place(Vec2 size, const Rect& area) const { return area.position + (area.size - size) * point; }

  Vec2 point{0.5f};
};

/// Room inside the edges of a rectangle. In content: one number, [sides, top and bottom] or [left, bottom, right, top].
struct Insets {
  Vec2 Total() const { return min + max; }
  Rect Shrink(const Rect& rect) const { return {rect.position + min, rect.size - Total()}; }

  Vec2 min;  ///< Left and bottom.
  Vec2 max;  ///< Right and top.
};

template <detail::OneOf<Anchors, Alignment, Insets> T>
struct UiCodec : PlainCopy<T> {
  static void Read(const Reader& in, T& value);
  static void Write(Writer& out, const T& value);
};
template <>
struct Codec<Anchors> : UiCodec<Anchors> {};
template <>
struct Codec<Alignment> : UiCodec<Alignment> {};
template <>
struct Codec<Insets> : UiCodec<Insets> {};

}  // namespace engine
