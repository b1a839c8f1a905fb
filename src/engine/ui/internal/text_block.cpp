/*
 * Breaks a text into lines measured in ems, so that widths hold at any font size, and shrinks the
 * font until the block fits its room. The constructor decodes the text once, then breaks all of it
 * anew for each size tried, as smaller letters let more fit on a line. `Size` turns the ems back
 * into canvas units and decides when to stop.
 */
#include "engine/ui/internal/text_block.h"

#include "engine/core/global.h"
#include "engine/ui/internal/fonts.h"
#include "engine/ui/internal/utf8.h"

namespace engine::internal {
namespace {

/// Lets a text fit the rectangle that was measured from it, whatever the rounding.
constexpr float kSlack = 0.01f;
constexpr float kShrinkStep = 0.96f;

// A space counts as closing, so it stays at the end of its line and the break comes after it.
bool MayBreakBetween(char32_t before, char32_t after) {
  constexpr std::u32string_view kClosing = U" ，。！？、：；）》”…,.!?:;)%";
  constexpr std::u32string_view kOpening = U"（《“(";
  if (kClosing.find(after) != kClosing.npos || kOpening.find(before) != kOpening.npos) return false;
  return before == ' ' || IsChinese(before) || IsChinese(after);
}

// Takes one line off the front of `rest`, which must not be empty; each call removes at least one
// letter or a newline. With advances of 0.5 and a limit of 1.2, "ab cd" gives "ab " with 1.0 ems,
// as "ab cd" would need 2.5.
TextBlock::Line TakeLine(std::u32string_view& rest, float maxEms) {
  Fonts& fonts = Global<Fonts>();
  TextBlock::Line line;
  std::size_t end = 0;
  float pen = 0;
  float inked = 0;
  for (std::size_t i = 0; i <= rest.size(); ++i) {
    const bool last = i == rest.size() || rest[i] == '\n';
    if (last || (i > 0 && MayBreakBetween(rest[i - 1], rest[i]))) {
      // The first piece is taken even if it is too wide, or the line would be empty and the
      // caller's loop would never end.
      if (end > 0 && inked > maxEms) break;
      end = i;
      line.ems = inked;
    }
    if (last) break;
    pen += fonts.Advance(rest[i]);
    // Trailing spaces move the pen but do not count towards the width.
    if (rest[i] != ' ') inked = pen;
  }
  line.letters = rest.substr(0, end);
  rest.remove_prefix(end < rest.size() && rest[end] == '\n' ? end + 1 : end);
  return line;
}

}  // namespace

TextBlock::TextBlock(TextRequest asked) : request(std::move(asked)), fontSize(request.fontSize) {
  const std::u32string letters = DecodeUtf8(request.text);
  const Vec2 room = request.room + kSlack;
  const float smallest = std::max(request.minFontSize, 1.0f);
  while (true) {
    lines.clear();
    const float maxEms = request.wrap ? room.x / fontSize - 2 * request.rim : kInfinity;
    for (std::u32string_view rest = letters; !rest.empty();) lines.push_back(TakeLine(rest, maxEms));
    // At the smallest size the text is kept even if it overflows. A `minFontSize` of at least
    // `fontSize` therefore turns shrinking off.
    if (fontSize <= smallest || glm::all(glm::lessThanEqual(Size(), room))) break;
    fontSize = std::max(fontSize * kShrinkStep, smallest);
  }
}

Vec2 TextBlock::Size() const {
  if (lines.empty()) return {};
  // Spacing applies between lines only: three lines at 1.2 are 1 + 2 * 1.2 = 3.4 ems tall.
  Vec2 ems(0, 1 + (lines.size() - 1) * request.lineSpacing);
  for (const Line& line : lines) ems.x = std::max(ems.x, line.ems);
  return (ems + 2 * request.rim) * fontSize;
}

}  // namespace engine::internal
