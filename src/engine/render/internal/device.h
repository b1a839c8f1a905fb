#pragma once

#include <array>
#include <optional>

#include "engine/render/draw_list.h"
#include "engine/render/draw_stats.h"
#include "engine/render/internal/gpu_shader.h"
#include "engine/render/internal/gpu_texture.h"

namespace engine::internal {

/// Turns draws into OpenGL calls. It lasts as long as the GL context, which must be current whenever it is used.
///
/// A uniform takes the first value found in: the draw itself, its material, `view`, the globals, the shader's defaults.
class Device {
 public:
  explicit Device(const PropertySet& globals);

  ContextToken Context() const { return alive; }
  /// The widest and tallest texture that the device takes, in pixels.
  int MaxTextureSize() const { return maxTextureSize; }

  /// Draws go straight into the texture, without depth or anti-aliasing.
  void BindFlat(const RenderTexture& target);
  /// Draws go into the texture's depth-tested samples, until `Resolve` brings them in.
  void BindScene(const RenderTexture& target);
  void Resolve(const RenderTexture& target);
  void Clear(const std::optional<Color>& color, bool depth);

  /// Draws the item's submesh.
  void DrawMesh(const DrawList::Item& item);
  /// Draws from the geometry that is bound, with everything else as the item says.
  void DrawIndexed(const DrawList::Item& item, std::size_t firstIndex, std::size_t count);
  /// Draws a quad whose corners are those of the target, in clip space.
  void DrawFullScreen(const Material& material, const Texture* mainTexture);

  Bitmap Read(const RenderTexture& target);
  /// Copies the texture to the window.
  void Present(const RenderTexture& screen);

  /// Starts `view` afresh for a pass seen through this matrix.
  void SetView(const Mat4& viewProjection);
  /// Where depths from the near plane to the far one go, from 0 to 1. `BindScene` and `BindFlat` restore all of it.
  void SetDepthRange(float near, float far);

  PropertySet view;
  /// The pass's shadow map, if it has one.
  GLuint shadowMap = 0;
  DrawStats stats;

 private:
  /// Flushes once enough triangles have been drawn since the last time, where that pays.
  void HandOver(int triangles);
  const Program* ChooseProgram(const DrawList::Item& item) const;
  void SetUniforms(const Program& program, const DrawList::Item& item);
  const PropertySet::Value* Lookup(PropertyId id, const Material& material) const;
  void SetSampler(const Program::Uniform& uniform, const DrawList::Item& item);
  GLuint SamplerFor(const Texture& texture, bool repeat);

  const PropertySet& globals;
  std::shared_ptr<const void> alive = std::make_shared<char>();
  PropertySet drawValues;
  std::array<GlObject, 8> samplers;
  Texture white{1, 1, kWhite};
  std::shared_ptr<const Mesh> fullScreen;
  /// Triangles between flushes; 0 leaves flushing to the driver.
  int handOverEvery;
  int maxTextureSize = 0;
  int unflushed = 0;
  Vec2 depthRange{0, 1};
};

}  // namespace engine::internal
