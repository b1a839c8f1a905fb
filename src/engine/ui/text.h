#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

namespace engine {

namespace internal {
struct TextBlock;
struct TextRequest;
}  // namespace internal

/// A label in the game's font, with Chinese as its fallback. It shows either a plain text or a term, which it
/// translates again whenever the language changes. Outline, shadow and weight are in ems, so they follow the size.
class Text : public Graphic, public IPreferredSize {
 public:
  void Describe(Fields& fields) override;
  void PopulateMesh(UiMesh& mesh) const override;
  GraphicSource Source() const override { return {.glyphs = true}; }
  Vec2 PreferredSize(float maxWidth) const override;

  /// What it shows, in UTF-8.
  const std::string& GetText() const;
  /// Shows this text in place of any term.
  void SetText(std::string text);
  /// Shows a term, with "{0}", "{1}"... filled by the arguments.
  void SetTerm(std::string term, std::vector<std::string> arguments = {});
  /// Fills the placeholders of the term that it shows, such as one that content has named.
  void SetArguments(std::vector<std::string> values);

  /// The size it is drawn at, once fitted.
  float ShownFontSize() const;

  float fontSize = 56;
  Alignment align;
  /// Breaks lines between words, and between Chinese characters.
  bool wrap = false;
  /// Shrinks the text, down to `minFontSize`, until it lies inside the rectangle.
  bool fit = true;
  float minFontSize = 12;
  float lineSpacing = 1.2f;

  /// Weight and outline together can be at most 0.19.
  float weight = 0.018f;
  float outline = 0;
  Color outlineColor = kBlack;
  /// A copy in the outline's colour, this far below.
  float shadow = 0;

 private:
  using CachedBlock = std::shared_ptr<const internal::TextBlock>;

  static const internal::TextBlock& Reuse(CachedBlock& cache, internal::TextRequest request);
  const internal::TextBlock& Block() const;
  float Rim() const { return weight + outline; }

  std::string text;
  std::string term;
  std::vector<std::string> arguments;

  mutable std::string translation;
  /// The term and the language that `translation` was made from.
  mutable std::pair<std::string, std::string> translated;
  mutable CachedBlock measured;
  mutable CachedBlock shown;
};

}  // namespace engine
