#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine {

/// `position` is in the graphic's own space; `uv` runs from 0 to 1 across its picture.
struct UiVertex {
  Vec2 position;
  Color color = kWhite;
  Vec2 uv;
  /// Text only: how far the letter is fattened, in ems.
  float dilation = 0;
};

inline constexpr Rect kWholePicture{Vec2(0), Vec2(1)};

/// The triangles of one graphic.
struct UiMesh {
  /// Adds four vertices, clockwise from the bottom left.
  void AddQuad(const Rect& rect, Color color, const Rect& uv = kWholePicture, float dilation = 0);
  /// Joins the vertices from `first` on into a fan.
  void AddFan(std::uint32_t first);
  void Clear();

  std::vector<UiVertex> vertices;
  std::vector<std::uint32_t> indices;
};

}  // namespace engine
