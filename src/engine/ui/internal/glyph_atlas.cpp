/*
 * Makes a signed distance field for each letter on first use and keeps it in an atlas page. Make
 * rasterizes the letter on a finer grid, EdgeMap finds the nearest edge for each pixel, and
 * DistanceField averages the distances into texels. When a letter does not fit, Make sets `full`,
 * and the next MakeRoom empties the page.
 */
#include "engine/ui/internal/glyph_atlas.h"

#include "engine/core/global.h"
#include "engine/ui/internal/fonts.h"

namespace engine::internal {
namespace {

/// Distances are measured on a grid this much finer than the atlas, and averaged.
constexpr int kOversampling = 2;
constexpr int kPixelsPerEm = GlyphAtlas::kTexelsPerEm * kOversampling;
// Leaves space for the field to fade out around the letter, and keeps the letter off the grid's
// outermost pixels, which the sweeps skip.
constexpr int kMargin = static_cast<int>(GlyphAtlas::kReach * kPixelsPerEm) + 2;

/// For every pixel of a grid, the nearest pixel that a letter's edge runs through.
class EdgeMap {
 public:
  EdgeMap(const Coverage& letter, Vec2i size) : size(size), cells(size.x * size.y) {
    for (int y = 0; y < letter.size.y; ++y) {
      for (int x = 0; x < letter.size.x; ++x)
        At(Vec2i(x, y) + kMargin).cover = letter.pixels[y * letter.size.x + x] / 255.0f;
    }
    Sweep(1, [this](Vec2i at) { Seed(at); });
    // Each sweep carries edges along its own way, so it takes both ways to reach pixels on every
    // side. Seeding has to be finished first.
    for (int way : {1, -1, 1}) Sweep(way, [&](Vec2i at) { Spread(at, way); });
  }

  /// In pixels; positive inside the letter.
  float Distance(Vec2i at) {
    const Cell& cell = At(at);
    return std::sqrt(cell.squaredDistance) * (cell.cover >= 0.5f ? 1 : -1);
  }

 private:
  struct Cell {
    float cover = 0;
    // Further away than the starting distance from any pixel of the grid, so a neighbour that
    // knows no edge yet never wins an offer.
    Vec2 edge{-1e4f};
    float squaredDistance = 1e8f;
  };

  Cell& At(Vec2i at) { return cells[at.y * size.x + at.x]; }

  void Sweep(int way, auto visit) {
    for (int y = 1; y < size.y - 1; ++y) {
      // Leaves out the border, so that visits can read all their neighbours without leaving the
      // grid.
      for (int x = 1; x < size.x - 1; ++x) visit(way > 0 ? Vec2i(x, y) : size - 1 - Vec2i(x, y));
    }
  }

  /// A pixel that is partly covered, or that borders on the outside, knows where the edge is from its cover and the
  /// slope around it.
  void Seed(Vec2i at) {
    const float cover = At(at).cover;
    if (cover == 0) return;
    const Vec4 around(At(at + Vec2i(1, 0)).cover, At(at - Vec2i(1, 0)).cover, At(at + Vec2i(0, 1)).cover,
                      At(at - Vec2i(0, 1)).cover);
    if (cover == 1 && glm::all(glm::greaterThan(around, Vec4(0)))) return;
    const Vec2 inwards = Normalized(Vec2(around.x - around.y, around.z - around.w));
    // A cover of 0.5 puts the edge through the pixel's centre, 0.25 puts it a quarter of a pixel
    // further in, and 1 puts it half a pixel out.
    if (inwards != Vec2()) Offer(at, Vec2(at) + inwards * (0.5f - cover));
  }

  void Spread(Vec2i at, int way) {
    // These are the four neighbours that a sweep this way has already visited.
    for (Vec2i step : {Vec2i(1, 0), Vec2i(1, 1), Vec2i(0, 1), Vec2i(-1, 1)}) Offer(at, At(at - step * way).edge);
  }

  void Offer(Vec2i at, Vec2 edge) {
    Cell& cell = At(at);
    const Vec2 way = edge - Vec2(at);
    const float squaredDistance = way.x * way.x + way.y * way.y;
    if (squaredDistance < cell.squaredDistance) cell = {cell.cover, edge, squaredDistance};
  }

  Vec2i size;
  std::vector<Cell> cells;
};

Bitmap DistanceField(const Coverage& letter) {
  // Rounds up, so that the fine grid is a whole number of texels and still holds the letter with
  // both margins.
  const Vec2i texels = (letter.size + 2 * kMargin + kOversampling - 1) / kOversampling;
  EdgeMap edges(letter, texels * kOversampling);
  Bitmap field(texels.x, texels.y);
  for (int y = 0; y < texels.y; ++y) {
    for (int x = 0; x < texels.x; ++x) {
      float sum = 0;
      for (int i = 0; i < kOversampling * kOversampling; ++i) {
        sum += edges.Distance(Vec2i(x, y) * kOversampling + Vec2i(i % kOversampling, i / kOversampling));
      }
      const float ems = sum / (kOversampling * kOversampling * kPixelsPerEm);
      // The outline is at 0.5; the reach inside it gives 1 and the reach outside gives 0.
      field.SetPixel(x, y, kWhite.WithAlpha(Clamp01(0.5f + 0.5f * ems / GlyphAtlas::kReach)));
    }
  }
  return field;
}

}  // namespace

GlyphAtlas::Glyph GlyphAtlas::Find(char32_t letter) {
  const auto [entry, isNew] = glyphs.try_emplace(letter);
  // An empty result is kept as well, so a letter that did not fit is not tried again until
  // MakeRoom forgets it.
  if (isNew) entry->second = Make(letter);
  return entry->second;
}

// Does nothing unless a letter was turned away. Otherwise places found earlier no longer hold, as
// new letters are packed over them.
void GlyphAtlas::MakeRoom() {
  if (!std::exchange(full, false)) return;
  glyphs.clear();
  page.Clear();
}

GlyphAtlas::Glyph GlyphAtlas::Make(char32_t letter) {
  const Coverage coverage = Global<Fonts>().Rasterize(letter, kPixelsPerEm);
  // A blank letter, such as a space, takes no room on the page.
  if (coverage.pixels.empty()) return {};
  const Bitmap field = DistanceField(coverage);
  const std::optional<Rect> uv = page.Add(field, 0);
  full |= !uv;
  if (!uv) return {};
  return {
      {Vec2(coverage.offset - kMargin) / float{kPixelsPerEm}, Vec2(field.width, field.height) / float{kTexelsPerEm}},
      *uv};
}

}  // namespace engine::internal
