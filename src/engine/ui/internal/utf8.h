#pragma once

#include <string>
#include <string_view>

namespace engine::internal {

/// A byte that begins no whole character becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

/// Takes in Chinese punctuation too.
constexpr bool IsChinese(char32_t letter) {
  return (letter >= 0x2E80 && letter < 0xA000) || (letter >= 0xFF00 && letter < 0xFFF0);
}

}  // namespace engine::internal
