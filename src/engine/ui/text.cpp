#include "engine/ui/text.h"

#include "engine/core/global.h"
#include "engine/platform/localization.h"
#include "engine/ui/internal/fonts.h"
#include "engine/ui/internal/glyph_atlas.h"
#include "engine/ui/internal/text_block.h"
#include "engine/ui/internal/utf8.h"

namespace engine {
namespace {

/// From the top of a line down to its baseline, in ems: this centres capitals, digits and Chinese on the line.
constexpr float kAscent = 0.87f;
/// The distance field has nothing to say beyond its reach, and an edge needs some room to be smoothed in.
constexpr float kMaxDilation = internal::GlyphAtlas::kReach - 0.03f;
/// Chinese characters have so many strokes that any more weight than this closes the gaps between them.
constexpr float kMaxChineseWeight = 0.011f;

/// One of the copies of a text that are drawn over one another. Lengths are in ems.
struct Layer {
  Color color;
  float weight = 0;
  float outline = 0;
  float drop = 0;
};

void AddLine(UiMesh& mesh, std::u32string_view letters, Vec2 pen, float size, const Layer& layer) {
  for (char32_t letter : letters) {
    const auto [quad, uv] = Global<internal::GlyphAtlas>().Find(letter);
    const float weight = internal::IsChinese(letter) ? std::min(layer.weight, kMaxChineseWeight) : layer.weight;
    const float dilation = std::min(weight + layer.outline, kMaxDilation);
    if (quad.size.x > 0) mesh.AddQuad({pen + quad.position * size, quad.size * size}, layer.color, uv, dilation);
    pen.x += Global<internal::Fonts>().Advance(letter) * size;
  }
}

}  // namespace

void Text::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields("text", text);
  fields("term", term);
  fields("arguments", arguments);
  fields("fontSize", fontSize);
  fields("align", align);
  fields("wrap", wrap);
  fields("fit", fit);
  fields("minFontSize", minFontSize);
  fields("lineSpacing", lineSpacing);
  fields("weight", weight);
  fields("outline", outline);
  fields("outlineColor", outlineColor);
  fields("shadow", shadow);
}

const std::string& Text::GetText() const {
  if (term.empty()) return text;
  Localization& localization = Global<Localization>();
  if (translated.first != term || translated.second != localization.CurrentLanguage()) {
    translated = {term, localization.CurrentLanguage()};
    translation =
        FormatList(localization.Translate(term), std::vector<FormatArgument>(arguments.begin(), arguments.end()));
  }
  return translation;
}

void Text::SetText(std::string plain) {
  text = std::move(plain);
  term.clear();
}

void Text::SetTerm(std::string name, std::vector<std::string> values) {
  text.clear();
  term = std::move(name);
  arguments = std::move(values);
  translated = {};
}

void Text::SetArguments(std::vector<std::string> values) {
  arguments = std::move(values);
  translated = {};
}

float Text::ShownFontSize() const { return Block().fontSize; }

Vec2 Text::PreferredSize(float maxWidth) const {
  return Reuse(measured, {GetText(), {maxWidth, kInfinity}, fontSize, fontSize, lineSpacing, Rim(), wrap}).Size();
}

const internal::TextBlock& Text::Block() const {
  const Vec2 size = GetRect().size;
  const Vec2 room(size.x > 0 ? size.x : kInfinity, size.y > 0 ? size.y : kInfinity);
  return Reuse(shown, {GetText(), room, fontSize, fit ? minFontSize : fontSize, lineSpacing, Rim(), wrap});
}

const internal::TextBlock& Text::Reuse(CachedBlock& cache, internal::TextRequest request) {
  if (!cache || cache->request != request) cache = std::make_shared<internal::TextBlock>(std::move(request));
  return *cache;
}

void Text::PopulateMesh(UiMesh& mesh) const {
  const internal::TextBlock& block = Block();
  const float size = block.fontSize;
  const Vec2 corner = align.Place(block.Size(), GetRect()) + Rim() * size;
  const Vec2 inner = block.Size() - 2 * Rim() * size;
  const auto addLayer = [&](const Layer& layer) {
    float baseline = corner.y + inner.y - (kAscent + layer.drop) * size;
    for (const auto& line : block.lines) {
      const Vec2 pen(corner.x + (inner.x - line.ems * size) * align.point.x, baseline);
      AddLine(mesh, line.letters, pen, size, layer);
      baseline -= lineSpacing * size;
    }
  };
  // Whole layers, one over the other, so that no outline runs across a neighbouring letter.
  const Color rimColor = outlineColor.WithAlpha(outlineColor.a * color.a * color.a);
  if (shadow > 0) addLayer({rimColor, weight, outline, shadow});
  if (outline > 0) addLayer({rimColor, weight, outline});
  addLayer({color, weight});
}

}  // namespace engine
