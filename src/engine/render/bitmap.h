#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace engine {

/// A picture in memory: 8-bit RGBA, rows from the bottom up.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> bytes;

  Bitmap() = default;
  Bitmap(int width, int height, const Color& fill = kClear);

  /// Decodes a PNG or JPEG file's bytes. Throws if they are not a picture.
  static Bitmap Decode(std::string_view file);
  /// False if the file could not be written.
  bool WritePng(const std::string& path) const;

  /// Both throw for a pixel outside the picture.
  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, const Color& color);
};

}  // namespace engine
