/*
 * Turns a graphic's mesh into a dynamic draw: it looks up where the sprite and the mask lie in the
 * atlas, moves the vertices into the world and packs what the shader needs into each one. How to
 * paint is stored per vertex rather than per material, so different kinds of graphic can share a
 * material and a texture.
 */
#include "engine/ui/internal/canvas_batch.h"

#include "engine/assets/assets.h"
#include "engine/core/global.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/ui/internal/clipping.h"
#include "engine/ui/internal/glyph_atlas.h"
#include "engine/ui/sprite.h"

namespace engine::internal {
namespace {

/// In square canvas units.
constexpr float kLargeArea = 500 * 500;

/// How the canvas shader colours a triangle; it has the same numbers.
enum class Paint { Plain, Premultiplied, Straight, Glyph };

Paint PaintOf(const GraphicSource& source, const SpriteAtlas::Place& place) {
  if (source.glyphs) return Paint::Glyph;
  if (place.packed) return Paint::Premultiplied;
  return source.sprite || source.texture ? Paint::Straight : Paint::Plain;
}

Vec2 Within(const Rect& rect, Vec2 uv) { return rect.position + rect.size * uv; }

}  // namespace

// Weighs each corner by the area of the triangle opposite it, so at a corner the result is that
// corner's own coordinates. The triangle must have an area, or this divides by zero.
Vec2 MaskPatch::UvAt(Vec2 point) const {
  const auto& [a, b, c] = corners;
  return (a.uv * Winding(point, b.position, c.position) + b.uv * Winding(a.position, point, c.position) +
          c.uv * Winding(a.position, b.position, point)) /
         Winding(a.position, b.position, c.position);
}

CanvasBatch::CanvasBatch() : shader(Assets::Load<Shader>("canvas")) {}

const Material& CanvasBatch::MaterialFor(const Variant& variant) {
  // A new key starts out null and is filled in once. The key shares ownership of the mask texture,
  // so its address cannot be reused by another texture while the entry exists.
  std::shared_ptr<Material>& material = materials[variant];
  if (material) return *material;
  material = std::make_shared<Material>(shader);
  material->SetTexture("_GlyphTex", Global<GlyphAtlas>().page.texture);
  // The width, in texture coordinates, over which a glyph's field runs from 0 to 1: the reach on
  // both sides of the outline.
  material->SetFloat("_GlyphRange", 2 * GlyphAtlas::kReach * GlyphAtlas::kTexelsPerEm / AtlasPage::kSize);
  material->SetTexture("_MaskTex", variant.mask);
  material->SetKeyword("PICTURES", variant.pictures);
  material->SetKeyword("LETTERS", variant.letters);
  material->SetKeyword("MASKED", variant.mask != nullptr);
  return *material;
}

void CanvasBatch::Add(DrawList& list, const Graphic& graphic, const UiMesh& mesh, const Mat4& toWorld,
                      const MaskPatch* mask) {
  if (!shader || mesh.indices.empty()) return;
  const GraphicSource source = graphic.Source();
  const Material* own = source.glyphs ? nullptr : graphic.material.get();
  SpriteAtlas::Place place;
  // A graphic with its own material gets the sprite's own texture instead of a place in the atlas.
  if (source.sprite) place = own ? SpriteAtlas::Place{source.sprite->texture} : atlas.Find(*source.sprite);
  const SpriteAtlas::Place maskPlace = mask && mask->sprite ? atlas.Find(*mask->sprite) : SpriteAtlas::Place();
  const auto paint = static_cast<float>(PaintOf(source, place));

  vertices.clear();
  for (const UiVertex& vertex : mesh.vertices) {
    // Without dilation this is 0.5, the field's value on the outline. A positive dilation lowers
    // it and so fattens the letter, down to 0 at the full reach.
    const float edge = 0.5f - 0.5f * vertex.dilation / GlyphAtlas::kReach;
    // The patch's corners are in canvas space, so this takes the vertex before it is moved into
    // the world.
    const Vec2 maskUv = maskPlace.texture ? Within(maskPlace.uv, mask->UvAt(vertex.position)) : Vec2();
    vertices.push_back({.position = TransformPoint(toWorld, Vec3(vertex.position, 0)),
                        .color = vertex.color,
                        .uv = Within(place.uv, vertex.uv),
                        .normal = {maskUv, mask && mask->inverted},
                        .extra = {paint, edge, 0, 0}});
  }
  const Texture* texture = source.texture ? source.texture : place.texture.get();
  if (own) return list.Add(DynamicDraw{vertices, mesh.indices, own, own->MainTexture() ? nullptr : texture});
  const Vec2 size = graphic.GetRect().size;
  const bool large = !source.glyphs && size.x * size.y > kLargeArea;
  const Material& material = MaterialFor({.pictures = !large || texture, .letters = !large, .mask = maskPlace.texture});
  // Plain colour needs no texture, but naming the first atlas page lets it join the sprites there.
  list.Add(DynamicDraw{vertices, mesh.indices, &material, texture ? texture : &atlas.FirstPage()});
}

}  // namespace engine::internal
