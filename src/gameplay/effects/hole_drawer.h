#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace engine {
class Material;
class MeshRendererBase;
}  // namespace engine

namespace painter {
class ModelDrawer;
}

namespace gameplay {

class CameraController;
class DeathHoleParticleProvider;

/// One drill hole, in the world.
struct DrawHoleData {
  std::string ToString() const;

  engine::Vec3 position;
  /// Into the body.
  engine::Vec3 direction;
  float radius = 0;
};

class IHoleDrawer {
 public:
  virtual ~IHoleDrawer() = default;
  virtual void DrawHole(const DrawHoleData& data) = 0;
};

/// Paints holes into one mesh of a body, as it is posed at that moment, and gives it the look of the dead.
class HoleSkinPart final : public engine::Component, public IHoleDrawer {
 public:
  void Describe(engine::Fields& fields) override;
  void Inject(engine::Container& container) override;

  /// Must come before the first hole.
  void Init();
  void DrawHole(const DrawHoleData& data) override;
  void SetDeadSettings();

 private:
  void OnDestroy() override;
  void SetUpPainter();

  engine::Ref<painter::ModelDrawer> modelDrawer;
  engine::Ref<engine::MeshRendererBase> paintableMesh;
  /// The share of a hole's radius over which it fades out.
  float falloff = 0.5f;
  std::shared_ptr<engine::Material> referenceDeadMaterial;
  engine::Ref<CameraController> cameraController;
};

/// Paints a hole into every mesh of a body. Nothing is set up until the first one, as most enemies never get any.
class HoleDrawer final : public engine::Component, public IHoleDrawer {
 public:
  void Describe(engine::Fields& fields) override;
  void Inject(engine::Container& container) override;

  void Init();
  void DrawHole(const DrawHoleData& data) override;
  /// The same with a puff, which stays on the part that was hit.
  void DrawHole(const DrawHoleData& data, engine::Node* hittedTransform);
  void SetDeadState();

 private:
  std::vector<engine::Ref<HoleSkinPart>> skinParts;
  engine::Color puffColor = engine::kWhite;
  engine::Ref<DeathHoleParticleProvider> deathHoleParticleProvider;
  bool inited = false;
};

}  // namespace gameplay
