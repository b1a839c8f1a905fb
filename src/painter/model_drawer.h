#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "painter/draw_shaders_pack.h"
#include "painter/paintable_texture.h"

namespace engine {
class MeshRenderer;
}

namespace painter {

/// Paints on one static or skinned mesh. Give it a camera, call `PaintSetup`, place the brush with `UpdateParameters`,
/// and then paint once with `DrawImmediately` or in every frame between `StartDrawing` and `StopDrawing`.
///
/// Setting up without a camera, or drawing before the first set-up, throws `std::logic_error`. While it holds no
/// surface the other operations only keep their settings.
class ModelDrawer : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  DrawerState State() const;
  void Init(engine::Camera* camera);

  /// Replaces the surface and shows the new one on `material`, which must be the renderer's own. In `MaterialTexture`
  /// mode the paint so far carries over. Every-frame painting needs a new `StartDrawing` afterwards.
  void PaintSetup(engine::Node* meshTransform, std::shared_ptr<engine::Mesh> mesh, engine::Material& material);
  /// Takes the pose as it is now, scale included: pass `UpdateParameters` the renderer's matrix without its scale.
  void PaintSetup(engine::Node* meshTransform, const engine::SkinnedMeshRenderer& renderer, engine::Material& material);

  void SetBrushColor(engine::Color color);
  void SetBrushSize(float size);
  void SetBrushTransparency(float transparency);
  void SetBrushHardness(float hardness);
  void SetBrushFalloff(float falloff);
  void SetBrushShape(std::shared_ptr<engine::Texture> shape);
  void SetBrushType(BrushType type);

  void UpdateParameters(engine::Vec3 brushPosition);
  void UpdateParameters(ModelDrawerParameters& parameters);
  void UpdateParameters(const engine::Mat4& meshToWorld, ModelDrawerParameters& parameters);
  /// Moves the round brush out of reach.
  void ResetBrush() { UpdateParameters(OutOfBounds); }

  void DrawImmediately();
  void StartDrawing();
  void StopDrawing();
  void ClearWithColor(engine::Color color);
  void ClearWithBrushColor() { ClearWithColor(brushColor); }
  void Dispose() { pTex.reset(); }

  engine::Vec3 OutOfBounds{-10000};
  std::shared_ptr<DrawShadersPack> drawShadersPack;
  TextureSize textureSize = TextureSize::Medium;
  /// The material's properties that show the paint, separated by blanks. The first gives the start image.
  std::string textureName = "_MainTex";
  UV uvSet = UV::UV0;
  ClearMode clearMode = ClearMode::MaterialTexture;
  /// The start image in `ClearTexture` mode, and for a material that has none.
  std::shared_ptr<engine::Texture> clearTexture;
  engine::Color clearColor = engine::kBlack;
  /// When all three are set they show the surface's textures.
  engine::Ref<engine::MeshRenderer> islandDebugPlane;
  engine::Ref<engine::MeshRenderer> runtimeDebugPlane;
  engine::Ref<engine::MeshRenderer> paintedDebugPlane;
  engine::Ref<engine::Camera> camera;

 private:
  void OnDestroy() override { Dispose(); }

  std::unique_ptr<PaintableTexture> MakeSurface(const engine::Texture* startImage) const;
  void ShowOnDebugPlanes() const;
  void RequireSetUp(const char* operation) const;

  /// The round brush's radius, in metres.
  float brushSize = 0;
  /// Its alpha masks the round brush.
  std::shared_ptr<engine::Texture> brushShape;
  engine::Color brushColor = engine::kWhite;
  /// The share of the radius that is painted in full.
  float brushHardness = 0;
  /// Above 0 it thins the paint faster towards the rim.
  float brushFalloff = 0;
  float brushTransparency = 0;
  BrushType brushType = BrushType::Solid;

  std::unique_ptr<PaintableTexture> pTex;
  engine::Ref<engine::Node> meshTransform;
  ModelDrawerParameters defaultParameters;
  bool isDrawing = false;
  DrawerState internalState = DrawerState::NotInitialized;
};

}  // namespace painter
