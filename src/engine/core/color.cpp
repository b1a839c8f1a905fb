/*
 * Reads colours from hex text and blends the keys of a gradient.
 */
#include "engine/core/color.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace engine {

std::optional<Color> Color::FromHex(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  std::uint32_t bits = 0;
  const char* end = text.data() + text.size();
  // Parsing stops at the first character that is not a hex digit, so "#12G456" ends early and is
  // refused.
  if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
  // Adds full alpha: "#FF8000" becomes FF8000FF, and red is in the top byte for both lengths.
  if (text.size() == 7) bits = bits << 8 | 0xFF;
  const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
  return Color{channel(24), channel(16), channel(8), channel(0)};
}

Color Gradient::Evaluate(float time) const {
  if (keys.empty()) return kWhite;
  // The first key after `time`. Of keys that share a time the last one counts, and the two blended
  // below are never at the same time.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return keys.front().color;
  if (next == keys.end()) return keys.back().color;
  const Key& last = next[-1];
  return Lerp(last.color, next->color, InverseLerp(last.time, next->time, time));
}

}  // namespace engine
