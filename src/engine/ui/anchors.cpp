/*
 * Reads anchors, alignments and insets from words or numbers, and writes them back as numbers.
 * `UiCodec` picks a `ReadValue` overload by type; an alignment is read as anchors first, so it
 * takes the same words.
 */
#include "engine/ui/anchors.h"

#include <algorithm>
#include <sstream>

namespace engine {
namespace {

struct Side {
  std::string_view name;
  int axis;
  float fraction;
};
constexpr Side kSides[] = {{"left", 0, 0}, {"right", 0, 1}, {"bottom", 1, 0}, {"top", 1, 1}};

// Words set a point, which "stretch" then widens on the axes that no side has fixed. "top-stretch"
// gives the point (0.5, 1) and a reach of (0.5, 0), hence (0, 1) to (1, 1). Of two sides on one
// axis the later wins, and text without words means the centre.
Anchors ReadWords(const Reader& in) {
  Vec2 point(0.5f);
  Vec2 stretchable(1);
  bool stretch = false;
  std::istringstream words(in.Text());
  for (std::string word; std::getline(words, word, '-');) {
    if (const Side* side = std::ranges::find(kSides, word, &Side::name); side != std::end(kSides)) {
      point[side->axis] = side->fraction;
      stretchable[side->axis] = 0;
    } else if (word == "stretch") {
      stretch = true;
    } else if (word != "center") {
      in.Fail("\"" + word + "\" is none of left, right, top, bottom, center and stretch");
    }
  }
  const Vec2 reach = stretch ? stretchable * 0.5f : Vec2();
  return {point - reach, point + reach};
}

/// Four numbers are two pairs; fewer are one pair, taken twice.
template <class T>
T ReadPairs(const Reader& in) {
  // As insets, [10, 20] leaves 10 at the left and right and 20 at the bottom and top.
  if (!in.IsList() || in.Count() != 4) return {in.As<Vec2>(), in.As<Vec2>()};
  const auto numbers = in.As<Vec4>();
  return {{numbers.x, numbers.y}, {numbers.z, numbers.w}};
}

void ReadValue(const Reader& in, Insets& insets) { insets = ReadPairs<Insets>(in); }
void ReadValue(const Reader& in, Anchors& anchors) { anchors = in.IsText() ? ReadWords(in) : ReadPairs<Anchors>(in); }

void ReadValue(const Reader& in, Alignment& alignment) {
  const auto anchors = in.As<Anchors>();
  if (anchors.min != anchors.max) in.Fail("this is one point and cannot stretch");
  alignment.point = anchors.min;
}

}  // namespace

template <detail::OneOf<Anchors, Alignment, Insets> T>
void UiCodec<T>::Read(const Reader& in, T& value) {
  ReadValue(in, value);
}

template <detail::OneOf<Anchors, Alignment, Insets> T>
void UiCodec<T>::Write(Writer& out, const T& value) {
  if constexpr (std::same_as<T, Alignment>) {
    out.Write(value.point);
  } else {
    out.Write(Vec4(value.min, value.max));
  }
}

// The member bodies are in this source file, so each type must be instantiated here for other
// files to link.
template struct UiCodec<Anchors>;
template struct UiCodec<Alignment>;
template struct UiCodec<Insets>;

}  // namespace engine
