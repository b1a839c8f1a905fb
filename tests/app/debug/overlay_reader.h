#pragma once

#include <imgui/imgui.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/bitmap.h"

namespace testing_support {

/// Reads texts off a screenshot of the debug overlay, as an eye would: it knows the overlay's font and its scale, and
/// nothing of its layout. Places are in pixels from the top left, as taps take them.
class OverlayReader {
 public:
  struct Place {
    engine::Vec2 low;
    engine::Vec2 high;

    engine::Vec2 Centre() const { return (low + high) / 2.f; }
    engine::Vec2 Size() const { return high - low; }
  };

  /// The overlay's page grows by whole steps of this width of screen.
  static constexpr int kPixelsPerScaleStep = 480;
  /// Font pixels between words, at least.
  static constexpr int kMargin = 5;

  OverlayReader() {
    atlas.AddFontDefault();
    atlas.GetTexDataAsAlpha8(&atlasPixels, &atlasWidth, &atlasHeight);
  }

  /// Takes a new picture; `Find` reads the last one.
  void Read(const engine::Bitmap& shot) {
    width = shot.width;
    height = shot.height;
    scale = std::max(1, width / kPixelsPerScaleStep);
    ink.assign(static_cast<std::size_t>(width * height), false);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        // Rows are stored from the bottom up.
        const std::uint8_t* pixel = &shot.bytes[4 * ((height - 1 - y) * width + x)];
        const int low = std::min({pixel[0], pixel[1], pixel[2]});
        const int high = std::max({pixel[0], pixel[1], pixel[2]});
        // Texts are white, or grey when disabled; frames, buttons and the dimmed game are coloured or dark.
        ink[static_cast<std::size_t>(y * width + x)] = low > 110 && high - low < 40;
      }
    }
  }

  /// Every place where that text is written on its own, from the top down; only those whose left edge lies in
  /// [`fromX`, `toX`) and whose top lies in [`fromY`, `toY`) if given.
  std::vector<Place> FindAll(std::string_view text, int fromX = 0, int toX = -1, int fromY = 0, int toY = -1) const {
    const Stamp stamp = Lay(text);
    if (toX < 0) toX = width;
    if (toY < 0) toY = height;
    std::vector<Place> found;
    const int margin = kMargin * scale;
    for (int y = std::max(fromY, 0); y < std::min(toY, height - stamp.height); ++y) {
      for (int x = std::max(fromX, margin); x < std::min(toX, width - stamp.width - margin); ++x) {
        if (Matches(stamp, x, y)) {
          found.push_back({engine::Vec2(x, y), engine::Vec2(x + stamp.width, y + stamp.height)});
        }
      }
    }
    return found;
  }
  /// The one place of that text; throws if it is not there once.
  Place Find(std::string_view text, int fromX = 0, int toX = -1, int fromY = 0, int toY = -1) const {
    const std::vector<Place> found = FindAll(text, fromX, toX, fromY, toY);
    if (found.size() != 1) {
      throw std::runtime_error(fmt::format("\"{}\" is written {} times on the overlay", text, found.size()));
    }
    return found.front();
  }
  bool Shows(std::string_view text) const { return !FindAll(text).empty(); }

 private:
  /// A text's pixels as the font writes it, at the overlay's scale.
  struct Stamp {
    int width = 0;
    int height = 0;
    std::vector<bool> ink;
    /// Where `ink` is set, so that most places fail at their first look.
    std::vector<engine::Vec2i> inked;
  };

  Stamp Lay(std::string_view text) const {
    const ImFont& font = *atlas.Fonts[0];
    float advance = 0;
    for (const char letter : text) advance += font.FindGlyph(static_cast<ImWchar>(letter))->AdvanceX;
    const int fontWidth = static_cast<int>(advance);
    const int fontHeight = static_cast<int>(font.FontSize);
    std::vector<bool> fontInk(static_cast<std::size_t>(fontWidth * fontHeight), false);
    float penX = 0;
    for (const char letter : text) {
      const ImFontGlyph& glyph = *font.FindGlyph(static_cast<ImWchar>(letter));
      const int atlasX = static_cast<int>(glyph.U0 * static_cast<float>(atlasWidth));
      const int atlasY = static_cast<int>(glyph.V0 * static_cast<float>(atlasHeight));
      for (int y = 0; y < static_cast<int>(glyph.Y1 - glyph.Y0); ++y) {
        for (int x = 0; x < static_cast<int>(glyph.X1 - glyph.X0); ++x) {
          const int inkX = static_cast<int>(penX + glyph.X0) + x;
          const int inkY = static_cast<int>(glyph.Y0) + y;
          if (inkX < 0 || inkX >= fontWidth || inkY < 0 || inkY >= fontHeight) continue;
          if (atlasPixels[(atlasY + y) * atlasWidth + atlasX + x] > 127) {
            fontInk[static_cast<std::size_t>(inkY * fontWidth + inkX)] = true;
          }
        }
      }
      penX += glyph.AdvanceX;
    }

    Stamp stamp{fontWidth * scale, fontHeight * scale, {}};
    stamp.ink.resize(static_cast<std::size_t>(stamp.width * stamp.height));
    for (int y = 0; y < stamp.height; ++y) {
      for (int x = 0; x < stamp.width; ++x) {
        const bool inked = fontInk[static_cast<std::size_t>(y / scale * fontWidth + x / scale)];
        stamp.ink[static_cast<std::size_t>(y * stamp.width + x)] = inked;
        if (inked) stamp.inked.emplace_back(x, y);
      }
    }
    return stamp;
  }

  bool InkAt(int x, int y) const { return ink[static_cast<std::size_t>(y * width + x)]; }

  /// The text's own pixels, and clear columns on either side, wider than the gaps within a word, so that it is not
  /// part of a longer one.
  bool Matches(const Stamp& stamp, int left, int top) const {
    for (const engine::Vec2i& pixel : stamp.inked) {
      if (!InkAt(left + pixel.x, top + pixel.y)) return false;
    }
    for (int y = 0; y < stamp.height; ++y) {
      for (int x = 0; x < stamp.width; ++x) {
        if (InkAt(left + x, top + y) != stamp.ink[static_cast<std::size_t>(y * stamp.width + x)]) return false;
      }
    }
    for (int y = 0; y < stamp.height; ++y) {
      for (int x = 1; x <= kMargin * scale; ++x) {
        if (InkAt(left - x, top + y) || InkAt(left + stamp.width - 1 + x, top + y)) return false;
      }
    }
    return true;
  }

  ImFontAtlas atlas;
  unsigned char* atlasPixels = nullptr;
  int atlasWidth = 0;
  int atlasHeight = 0;
  int width = 0;
  int height = 0;
  int scale = 1;
  std::vector<bool> ink;
};

}  // namespace testing_support
