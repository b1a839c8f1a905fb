#pragma once

#include "engine/assets/asset.h"
#include "engine/render/bitmap.h"
#include "engine/render/gpu_cache.h"

namespace engine {

enum class FilterMode { Point, Bilinear };
enum class WrapMode { Clamp, Repeat };

/// A picture that shaders can sample. As an asset it is a PNG file in textures/, with mip levels, and goes to the
/// device as it is loaded; made in code it has none, and goes when it is first drawn with. Its pixels stay in memory,
/// and changes to them reach the device when it is next drawn with.
class Texture : public Asset {
 public:
  explicit Texture(Bitmap pixels);
  Texture(int width, int height, const Color& fill = kClear) : Texture(Bitmap(width, height, fill)) {}

  int Width() const { return size.x; }
  int Height() const { return size.y; }

  /// Empty for a render texture: see `Graphics::ReadPixels`.
  const Bitmap& Pixels() const { return pixels; }
  /// For changing pixels, not the size. Call it anew for each round of changes: the call marks the device's copy stale.
  Bitmap& EditPixels();
  /// Replaces part of the picture, which it must lie inside. Only those rows are sent to the device again.
  void Paste(const Bitmap& part, Vec2i corner);

  FilterMode filter = FilterMode::Bilinear;
  WrapMode wrap = WrapMode::Clamp;
  /// Set it before the texture first goes to the device.
  bool mipmaps = false;
  mutable internal::GpuCache gpu;
  /// The rows, from x up to y, that have been pasted into since the device last looked.
  mutable Vec2i staleRows;

 protected:
  explicit Texture(Vec2i size) : size(size) {}

 private:
  Vec2i size;
  Bitmap pixels;
};

/// An 8-bit RGBA texture that cameras, blits and immediate draws can draw into. It starts transparent black.
class RenderTexture : public Texture {
 public:
  /// `depthBits` is 0 for no depth buffer; `antiAliasing` counts the samples a pixel when a camera draws into it.
  RenderTexture(int width, int height, int depthBits = 0, int antiAliasing = 1);

  /// Frees the device's memory and forgets the contents. Using the texture again makes it anew.
  void Release() { gpu.Clear(); }

  const int depthBits;
  const int antiAliasing;
};

}  // namespace engine
