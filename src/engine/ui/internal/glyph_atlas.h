#pragma once

#include <unordered_map>

#include "engine/ui/internal/atlas_page.h"

namespace engine::internal {

/// Letters as distance fields, made as they are first drawn: one serves every size, weight and outline.
class GlyphAtlas {
 public:
  /// A texel of 0 lies this many ems outside the letter, and one of 1 as many inside.
  static constexpr float kReach = 0.22f;
  static constexpr int kTexelsPerEm = 56;

  struct Glyph {
    /// In ems from the pen; empty for a blank.
    Rect quad;
    Rect uv;
  };

  /// A letter that there is no room for is blank until the next `MakeRoom`.
  Glyph Find(char32_t letter);
  /// Starts afresh if the page has run full. Call it only between frames.
  void MakeRoom();

  AtlasPage page{false};

 private:
  Glyph Make(char32_t letter);

  std::unordered_map<char32_t, Glyph> glyphs;
  bool full = false;
};

}  // namespace engine::internal
