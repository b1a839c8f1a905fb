#pragma once

#include <string_view>

namespace engine {

/// The numbers are what a material's "_BlendSrc" and "_BlendDst" properties hold.
enum class BlendFactor {
  Zero = 0,
  One = 1,
  DstColor = 2,
  SrcColor = 3,
  OneMinusDstColor = 4,
  SrcAlpha = 5,
  OneMinusSrcColor = 6,
  DstAlpha = 7,
  OneMinusDstAlpha = 8,
  SrcAlphaSaturate = 9,
  OneMinusSrcAlpha = 10,
};

enum class CullMode { None, Back, Front };

/// Lower queues draw first. Up to `kLastOpaqueQueue` things draw front to back, before the sky; above it, back to
/// front.
inline constexpr int kOpaqueQueue = 2000;
inline constexpr int kLastOpaqueQueue = 2500;
inline constexpr int kTransparentQueue = 3000;
inline constexpr int kOverlayQueue = 4000;

/// How a material's pixels meet those already drawn.
struct RenderState {
  BlendFactor blendSource = BlendFactor::One;
  BlendFactor blendDestination = BlendFactor::Zero;
  CullMode cull = CullMode::Back;
  bool depthTest = true;
  bool depthWrite = true;
  int queue = kOpaqueQueue;

  /// Applies a setting as shaders and material files spell it; false if there is no such setting or value.
  ///   blend: opaque, alpha, additive, multiply or premultiplied; it picks the usual depth and queue as well
  ///   cull: none, back or front          depth: write, test or off          queue: a number
  bool Set(std::string_view setting, std::string_view value);

  bool operator==(const RenderState&) const = default;
};

}  // namespace engine
