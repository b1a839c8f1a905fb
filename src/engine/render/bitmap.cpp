/*
 * Converts pictures between files, which store the top row first, and memory, which stores the
 * bottom row first at four bytes a pixel. Decoding and PNG writing both pass through `FlipRows`,
 * so nothing else here has to deal with row order. Reads and writes of single pixels share the
 * bounds check in `Offset`.
 */
#include "engine/render/bitmap.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace engine {
namespace {

constexpr int kChannels = 4;
/// More than any device can hold; a header that claims more is corrupt.
constexpr int kMaxEdge = 8192;

std::size_t Offset(const Bitmap& bitmap, int x, int y) {
  if (x < 0 || y < 0 || x >= bitmap.width || y >= bitmap.height) throw std::out_of_range("pixel outside the picture");
  // The cast makes the whole product a std::size_t instead of an int. In a picture 10 wide, pixel
  // (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
  return (static_cast<std::size_t>(y) * bitmap.width + x) * kChannels;
}

/// Files store the top row first.
std::vector<std::uint8_t> FlipRows(const std::uint8_t* rows, int width, int height) {
  const std::size_t stride = static_cast<std::size_t>(width) * kChannels;
  std::vector<std::uint8_t> flipped(stride * height);
  for (int y = 0; y < height; ++y) std::copy_n(rows + y * stride, stride, flipped.data() + (height - 1 - y) * stride);
  return flipped;
}

}  // namespace

Bitmap::Bitmap(int width, int height, const Color& fill)
    : width(width), height(height), bytes(static_cast<std::size_t>(width) * height * kChannels) {
  // An empty picture has no first pixel, and `SetPixel` would throw.
  if (bytes.empty()) return;
  SetPixel(0, 0, fill);
  // Each byte copies the one four places before it, so the first pixel spreads through the rest
  // without converting the colour again.
  for (std::size_t i = kChannels; i < bytes.size(); ++i) bytes[i] = bytes[i - kChannels];
}

Bitmap Bitmap::Decode(std::string_view file) {
  const auto* data = reinterpret_cast<const stbi_uc*>(file.data());
  const int size = static_cast<int>(file.size());
  Bitmap bitmap;
  int channels = 0;
  // Reads the header alone, so that an oversized picture is turned away before its pixels are
  // decoded.
  if (!stbi_info_from_memory(data, size, &bitmap.width, &bitmap.height, &channels)) {
    throw std::runtime_error("not a picture");
  }
  if (std::max(bitmap.width, bitmap.height) > kMaxEdge) throw std::runtime_error("the picture is too large");
  // Asks for four channels whatever the file holds, which the stride in `FlipRows` relies on. The
  // pointer frees stb's buffer even if the copy below throws.
  const std::unique_ptr<stbi_uc, void (*)(void*)> rows(
      stbi_load_from_memory(data, size, &bitmap.width, &bitmap.height, &channels, kChannels), &stbi_image_free);
  if (!rows) throw std::runtime_error("the picture is corrupt");
  bitmap.bytes = FlipRows(rows.get(), bitmap.width, bitmap.height);
  return bitmap;
}

bool Bitmap::WritePng(const std::string& path) const {
  if (bytes.empty()) return false;
  std::ofstream file(path, std::ios::binary);
  const auto append = [](void* stream, void* data, int size) {
    static_cast<std::ofstream*>(stream)->write(static_cast<const char*>(data), size);
  };
  const std::vector<std::uint8_t> rows = FlipRows(bytes.data(), width, height);
  const bool encoded = stbi_write_png_to_func(append, &file, width, height, kChannels, rows.data(), width * kChannels);
  // Closing writes out what is still buffered, so a failure at that point also shows in `good()`.
  file.close();
  return encoded && file.good();
}

Color Bitmap::GetPixel(int x, int y) const {
  const std::uint8_t* pixel = &bytes[Offset(*this, x, y)];
  return {pixel[0] / 255.f, pixel[1] / 255.f, pixel[2] / 255.f, pixel[3] / 255.f};
}

void Bitmap::SetPixel(int x, int y, const Color& color) {
  std::uint8_t* pixel = &bytes[Offset(*this, x, y)];
  // Clamping comes first because a float outside the byte's range has no defined conversion.
  // Adding a half rounds to nearest: 0.5 gives 127.5 + 0.5 = 128.
  for (float channel : {color.r, color.g, color.b, color.a}) {
    *pixel++ = static_cast<std::uint8_t>(std::clamp(channel, 0.f, 1.f) * 255 + 0.5f);
  }
}

}  // namespace engine
