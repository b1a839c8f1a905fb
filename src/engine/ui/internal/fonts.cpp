/*
 * Measures and draws letters with FreeType. Advance and Rasterize both go through FontFor, which
 * opens the fonts in order until one has the letter, so the width and the picture come from the
 * same font.
 */
#include "engine/ui/internal/fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>

#include "engine/assets/assets.h"

namespace engine::internal {
namespace {

// In order of preference; there must be as many as the `fonts` array has slots.
constexpr const char* kFonts[] = {"Comfortaa-Bold", "wqy-microhei"};
/// Extra room after each letter, in ems, so that fattened letters stay apart.
constexpr float kTracking = 0.015f;

}  // namespace

struct Fonts::Font {
  /// FreeType reads from these for as long as the face lives.
  std::string bytes;
  // Stays null if the font could not be opened; FreeType then finds no letters in it and refuses
  // to load any.
  FT_Face face = nullptr;
};

Fonts::Fonts() {
  if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType could not start");
}

// This also frees the faces, and it runs before the members go, so the bytes they read from are
// still there.
Fonts::~Fonts() { FT_Done_FreeType(library); }

Fonts::Font& Fonts::Open(std::size_t index) {
  // A font that failed keeps its slot too, so it is neither read nor logged again.
  if (fonts[index]) return *fonts[index];
  Font& font = *(fonts[index] = std::make_unique<Font>());
  if (auto file = Assets::ReadFile("fonts", kFonts[index], {".ttf", ".ttc"})) font.bytes = std::move(file->bytes);
  const auto* bytes = reinterpret_cast<const FT_Byte*>(font.bytes.data());
  if (FT_New_Memory_Face(library, bytes, static_cast<FT_Long>(font.bytes.size()), 0, &font.face) != 0) {
    LogError("fonts/{}: missing, or not a font", kFonts[index]);
  }
  return font;
}

Fonts::Font& Fonts::FontFor(char32_t letter) {
  for (std::size_t i = 0; i < fonts.size(); ++i) {
    // Index 0 is FreeType's answer for a letter that the font lacks.
    if (FT_Get_Char_Index(Open(i).face, letter) != 0) return Open(i);
  }
  return Open(0);
}

float Fonts::Advance(char32_t letter) {
  const auto [entry, isNew] = advances.try_emplace(letter);
  if (!isNew) return entry->second;
  const Font& font = FontFor(letter);
  if (FT_Load_Char(font.face, letter, FT_LOAD_NO_SCALE) == 0) {
    // Unscaled advances are in font units: 600 of 1000 per em gives 0.6, or 0.615 with the
    // tracking. A letter that fails to load is remembered with an advance of 0.
    entry->second = static_cast<float>(font.face->glyph->advance.x) / font.face->units_per_EM + kTracking;
  }
  return entry->second;
}

Coverage Fonts::Rasterize(char32_t letter, int pixelsPerEm) {
  const Font& font = FontFor(letter);
  if (FT_Set_Pixel_Sizes(font.face, 0, pixelsPerEm) != 0) return {};
  if (FT_Load_Char(font.face, letter, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
  const FT_GlyphSlot glyph = font.face->glyph;

  const Vec2i size(glyph->bitmap.width, glyph->bitmap.rows);
  // FreeType gives the top row's height above the baseline: a top of 20 with 25 rows puts the
  // bottom at -5.
  Coverage coverage{size, {glyph->bitmap_left, glyph->bitmap_top - size.y}, {}};
  // FreeType's rows start at the top, so they are copied last to first, and by pitch, as a row may
  // be longer than its width.
  for (int row = size.y - 1; row >= 0; --row) {
    std::copy_n(glyph->bitmap.buffer + row * glyph->bitmap.pitch, size.x, std::back_inserter(coverage.pixels));
  }
  return coverage;
}

}  // namespace engine::internal
