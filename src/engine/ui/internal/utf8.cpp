/*
 * Converts between UTF-8 bytes and code points, reading the length of a character from its lead
 * byte and moving six bits for each byte that follows.
 */
#include "engine/ui/internal/utf8.h"

#include <algorithm>
#include <bit>

namespace engine::internal {

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string letters;
  while (!text.empty()) {
    const auto lead = static_cast<unsigned char>(text[0]);
    const int ones = std::countl_one(lead);
    const std::size_t length = std::max(ones, 1);
    const std::string_view rest = text.substr(1, length - 1);
    // A single leading one marks a continuation byte, which cannot begin a character.
    const bool whole = ones != 1 && length <= 4 && length <= text.size() &&
                       std::ranges::all_of(rest, [](char byte) { return (byte & 0xC0) == 0x80; });
    // E4 BD A0 has three leading ones, so the lead keeps 4 and the result is 0x4F60.
    char32_t letter = lead & (0x7F >> ones);
    for (char byte : rest) letter = letter << 6 | (byte & 0x3F);
    letters += whole ? letter : U'\uFFFD';
    // After a bad byte only that one is skipped, so a good character right behind it is still
    // read.
    text.remove_prefix(whole ? length : 1);
  }
  return letters;
}

std::string EncodeUtf8(std::u32string_view text) {
  constexpr char32_t kLeads[] = {0, 0xC0, 0xE0, 0xF0};
  std::string bytes;
  for (char32_t letter : text) {
    // 0x4F60 passes two of the thresholds, so two bytes follow the lead E4: BD, then A0.
    int following = (letter >= 0x80) + (letter >= 0x800) + (letter >= 0x10000);
    bytes += static_cast<char>(kLeads[following] | letter >> 6 * following);
    while (following-- > 0) bytes += static_cast<char>(0x80 | (letter >> 6 * following & 0x3F));
  }
  return bytes;
}

}  // namespace engine::internal
