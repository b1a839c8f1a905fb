#pragma once

#include "engine/render/internal/gl_object.h"
#include "engine/render/texture.h"

namespace engine::internal {

/// A texture on the device.
struct GpuTexture : GpuResource {
  /// The device's copy of any texture, made on first use.
  static GpuTexture& Of(const Texture& texture, const ContextToken& context);

  GpuTexture(const Texture& source, const ContextToken& context);

  /// Sends the rows from x up to y.
  void Upload(const Texture& source, Vec2i rows) const;

  GlObject texture;
};

/// A render texture on the device. Cameras draw into `scene`, which has the depth buffer and the extra samples;
/// everything else draws straight into the texture through `flat`.
struct GpuTarget : GpuTexture {
  static GpuTarget& Of(const RenderTexture& texture, const ContextToken& context);

  GpuTarget(const RenderTexture& source, const ContextToken& context);

  /// Brings what cameras drew into the texture.
  void Resolve() const;

  Vec2i size;
  int samples = 0;
  GlObject flat;
  GlObject scene;
  GlObject sampledColor;
  GlObject depth;
};

/// Makes a texture of `format` and leaves it bound, on a unit that no draw uses.
GlObject MakeTextureStorage(GLenum format, Vec2i size, int levels, const ContextToken& context);

}  // namespace engine::internal
