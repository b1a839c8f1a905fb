#pragma once

#include "engine/inject/context.h"

namespace gameplay {
class CameraController;
class VfxController;
}  // namespace gameplay

namespace flow {

class SkinPreview;

/// Binds the services that last as long as the game scene, and that every level shares.
class GameInstaller final : public engine::Installer {
 public:
  void Describe(engine::Fields& fields) override;
  void InstallBindings(engine::Container& container) override;

 private:
  float hapticDelay = 0.05f;
  int hapticQueueLength = 2;
  engine::TemplateOf<SkinPreview> skinPreview;
  engine::TemplateOf<gameplay::CameraController> cameraController;
  engine::TemplateOf<gameplay::VfxController> vfxController;
};

}  // namespace flow
