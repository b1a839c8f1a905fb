/*
 * Builds the meshes for a sprite or block of colour and for a bare texture. Image::PopulateMesh
 * first lays out the whole picture, as one quad or as nine slices, and only then cuts the
 * triangles down to the filled part, so a fill works the same on either layout. Both steps share
 * the rectangle that DrawnRect returns, which can be smaller than the node's own.
 */
#include "engine/ui/image.h"

#include "engine/render/texture.h"
#include "engine/ui/internal/clipping.h"

namespace engine {
namespace {

using internal::HalfPlane;

/// What lies within half a turn clockwise from a hand at `degrees` from the top, or anticlockwise if `reversed`.
HalfPlane HalfTurnFrom(Vec2 centre, float degrees, bool reversed) {
  // At 0 degrees the hand is (0, 1) and the normal (1, 0), which keeps the right half; at 90
  // degrees the normal is (0, -1), which keeps the lower half.
  const Vec2 hand(std::sin(degrees * kDegToRad), std::cos(degrees * kDegToRad));
  const HalfPlane side{centre, Vec2(hand.y, -hand.x)};
  return reversed ? side.Opposite() : side;
}

}  // namespace

void Image::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields("sprite", sprite);
  fields("preserveAspect", preserveAspect);
  fields("borderScale", borderScale);
  fields("fillAmount", fillAmount);
  fields("fillMethod", fillMethod);
  fields("fillReversed", fillReversed);
  fields("fillOrigin", fillOrigin);
}

void Image::SetNativeSize() {
  if (sprite) GetRectTransform().SetSize(sprite->Size());
}

void Image::PopulateMesh(UiMesh& mesh) const {
  const Rect rect = DrawnRect();
  if (fillAmount <= 0 || rect.size.x <= 0 || rect.size.y <= 0) return;
  if (sprite && sprite->border.Total() != Vec2()) {
    AddSlices(mesh, rect);
  } else {
    mesh.AddQuad(rect, color);
  }
  if (fillAmount < 1) CutToFill(mesh, rect);
}

Rect Image::DrawnRect() const {
  const Rect rect = GetRect();
  if (!preserveAspect || !sprite) return rect;
  // The smaller scale keeps the whole sprite inside: 100 x 50 in a 200 x 200 rectangle gives
  // scales 2 and 4, so it is drawn 200 x 100.
  const Vec2 scales = rect.size / sprite->Size();
  const Vec2 size = sprite->Size() * std::min(scales.x, scales.y);
  return {Alignment().Place(size, rect), size};
}

void Image::AddSlices(UiMesh& mesh, const Rect& rect) const {
  const Insets& border = sprite->border;
  // How many times the borders fit along each axis; the tiny minimum avoids a division by zero
  // where an axis has none. Borders of 80 and 80 in a width of 100 give 0.625, so each is drawn 50
  // wide and no middle column is left.
  const Vec2 room = rect.size / glm::max(border.Total(), 1e-3f);
  const float scale = std::min({borderScale, room.x, room.y});
  const Vec2 cuts[] = {rect.position, rect.position + border.min * scale, rect.Max() - border.max * scale, rect.Max()};
  // These use the unscaled borders: shrinking a corner changes its size on screen, not the part of
  // the sprite it shows.
  const Vec2 uvs[] = {Vec2(0), border.min / sprite->Size(), 1.0f - border.max / sprite->Size(), Vec2(1)};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const auto cell = [&](const Vec2* lines) {
        const Vec2 corner(lines[column].x, lines[row].y);
        return Rect{corner, Vec2(lines[column + 1].x, lines[row + 1].y) - corner};
      };
      const Rect slice = cell(cuts);
      if (slice.size.x > 0 && slice.size.y > 0) mesh.AddQuad(slice, color, cell(uvs));
    }
  }
}

void Image::CutToFill(UiMesh& mesh, const Rect& rect) const {
  // Clip appends to its output, so the whole mesh has to be moved out first.
  const UiMesh whole = std::exchange(mesh, {});
  if (fillMethod != FillMethod::Radial) {
    const Vec2 way = (fillMethod == FillMethod::Horizontal ? Vec2(1, 0) : Vec2(0, 1)) * (fillReversed ? -1.0f : 1.0f);
    // A quarter filled puts the edge a quarter of the size before the centre, or as far after it
    // if reversed, and keeps what lies behind.
    const HalfPlane behindEdge{rect.Center() + way * rect.size * (fillAmount - 0.5f), -way};
    return internal::Clip(whole, {&behindEdge, 1}, mesh);
  }
  // Only a convex wedge can be cut, so more than half a turn takes two.
  const float end = fillOrigin + (fillReversed ? -360 : 360) * fillAmount;
  const HalfPlane firstHalf = HalfTurnFrom(rect.Center(), fillOrigin, fillReversed);
  const HalfPlane beforeEnd = HalfTurnFrom(rect.Center(), end, !fillReversed);
  if (fillAmount > 0.5f) internal::Clip(whole, {&firstHalf, 1}, mesh);
  // With 0.75 clockwise from the top, the right half goes in whole above, and this adds the part
  // of the left half before 270 degrees. With 0.25 it is the right half before 90 degrees.
  internal::Clip(whole, std::array{fillAmount > 0.5f ? firstHalf.Opposite() : firstHalf, beforeEnd}, mesh);
}

void RawImage::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields("texture", texture);
  fields("uvRect", uvRect);
}

void RawImage::PopulateMesh(UiMesh& mesh) const {
  if (texture) mesh.AddQuad(GetRect(), color, uvRect);
}

}  // namespace engine
