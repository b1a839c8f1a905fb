#pragma once

#include <memory>

#include "engine/core/ref.h"
#include "engine/render/material.h"
#include "painter/drawer_parameters.h"
#include "painter/drawer_types.h"

namespace engine {
class Camera;
class CommandBuffer;
class Mesh;
class SkinnedMeshRenderer;
}  // namespace engine

namespace painter {

/// The painted surface of one mesh. A painting step draws the mesh flat, in its UV space, into the runtime texture,
/// and then carries that into the painted texture, which the mesh's material shows. Triangles that overlap in UV space
/// share their paint.
///
/// Call `InitMaterials` first, then the setters and `InitCB`. Once it is disposed only `Dispose` may be called.
class PaintableTexture {
 public:
  static constexpr engine::PropertyId AdditiveBrushKeyword = "ADDITIVE_BRUSH";
  static constexpr engine::PropertyId SecondUVKeyword = "SECOND_UV";

  /// `clearTexture` is the start image, if there is one; it is copied inside the call.
  PaintableTexture(engine::Color clearColor, const engine::Texture* clearTexture, int size, UV uvSet,
                   ClearMode clearMode);
  ~PaintableTexture() { Dispose(); }
  PaintableTexture(const PaintableTexture&) = delete;
  PaintableTexture& operator=(const PaintableTexture&) = delete;

  void InitMaterials(std::shared_ptr<engine::Shader> islandFiller, std::shared_ptr<engine::Shader> islandChecker,
                     std::shared_ptr<engine::Shader> painting);
  void InitBrush(std::shared_ptr<engine::Texture> shape, float falloff, float hardness, float transparency,
                 BrushType type);
  /// Marks the mesh's UV islands and records the painting step. A skinned mesh is painted as it is posed now.
  void InitCB(engine::Camera* camera, std::shared_ptr<engine::Mesh> mesh);
  void InitCB(engine::Camera* camera, const engine::SkinnedMeshRenderer& renderer);

  void SetBrushColor(engine::Color color);
  void SetBrushSize(float size);
  void SetBrushTransparency(float transparency);
  void SetBrushHardness(float hardness);
  void SetBrushFalloff(float falloff);
  void SetBrushShape(std::shared_ptr<engine::Texture> shape);
  void SetBrushType(BrushType type);
  void UpdateShaderParameters(const engine::Mat4& meshToWorld, ModelDrawerParameters& parameters);

  void DrawImmediately();
  /// From here on a step runs once in every frame of the camera.
  void StartDrawing();
  void StopDrawing();
  void ClearWithColor(engine::Color color);
  /// Shows the three textures on these materials.
  void SetupDebug(engine::Material& island, engine::Material& runtime, engine::Material& painted) const;
  /// Frees the textures on the device, even where a material still holds one.
  void Dispose();

  const std::shared_ptr<engine::RenderTexture>& PaintedTexture() const { return paintedTexture; }

 private:
  void PrepareIslands(const engine::Mesh& mesh);
  void CreateCB(std::shared_ptr<engine::Mesh> mesh);

  std::shared_ptr<engine::RenderTexture> islandTexture;
  std::shared_ptr<engine::RenderTexture> runTimeTexture;
  std::shared_ptr<engine::RenderTexture> paintedTexture;
  std::shared_ptr<engine::Material> islandFillerMaterial;
  std::shared_ptr<engine::Material> islandCheckerMaterial;
  std::shared_ptr<engine::Material> paintingMaterial;
  std::shared_ptr<engine::CommandBuffer> commandBuffer;
  engine::Ref<engine::Camera> camera;
  UV uvSet;
};

}  // namespace painter
