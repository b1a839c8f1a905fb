#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine::internal {

/// Everything that decides where a text's lines break and how large it is drawn.
struct TextRequest {
  bool operator==(const TextRequest&) const = default;

  std::string text;
  /// Infinite on an axis that sets no limit.
  Vec2 room;
  float fontSize = 0;
  float minFontSize = 0;
  float lineSpacing = 0;
  /// What weight and outline add on each side, in ems.
  float rim = 0;
  bool wrap = false;
};

/// A text broken into lines, at the largest size that fits its room. A word is never split.
struct TextBlock {
  struct Line {
    std::u32string letters;
    float ems = 0;
  };

  explicit TextBlock(TextRequest request);

  /// In canvas units, rim included.
  Vec2 Size() const;

  TextRequest request;
  float fontSize;
  std::vector<Line> lines;
};

}  // namespace engine::internal
