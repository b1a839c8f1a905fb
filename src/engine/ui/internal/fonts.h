#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace engine::internal {

/// How much of each pixel a letter covers, in rows from the bottom up.
struct Coverage {
  Vec2i size;
  /// From the pen to the bottom left corner.
  Vec2i offset;
  std::vector<std::uint8_t> pixels;
};

/// The game's font and its fallback, each read when it is first needed. A font that cannot be read is logged once;
/// a letter that neither has shows as the first one's empty box.
class Fonts {
 public:
  Fonts();
  ~Fonts();

  /// In ems.
  float Advance(char32_t letter);
  Coverage Rasterize(char32_t letter, int pixelsPerEm);

 private:
  struct Font;
  Font& FontFor(char32_t letter);
  Font& Open(std::size_t index);

  FT_LibraryRec_* library = nullptr;
  std::array<std::unique_ptr<Font>, 2> fonts;
  std::unordered_map<char32_t, float> advances;
};

}  // namespace engine::internal
