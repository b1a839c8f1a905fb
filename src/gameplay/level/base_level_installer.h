#pragma once

#include "engine/inject/context.h"

namespace gameplay {

class FloorController;
class PlayerEntityVisual;
class ShootController;

/// Fills a level scene's container. The order of binding is the order in which services initialize and tick.
///
/// A mode's installer adds, after calling the base: in `BindLevel` its view as `BaseLevelView` and its controller as
/// `IBaseLevelController`; in `BindPlayer` its `IBasePlayerController` and its `IPlayerHealth`.
class BaseLevelInstaller : public engine::Installer {
 public:
  void Describe(engine::Fields& fields) override;
  void InstallBindings(engine::Container& container) override;

 protected:
  virtual void BindLevel(engine::Container&) {}
  virtual void BindPlayer(engine::Container& container);
  virtual void BindSkins(engine::Container& container);
  virtual void BindWeapons(engine::Container& container);
  virtual void BindNPCBehaviours(engine::Container& container);
  virtual void BindEffects(engine::Container& container);
  virtual void BindOtherControllers(engine::Container& container);
  virtual void BindDebug(engine::Container& container);

 private:
  engine::TemplateOf<PlayerEntityVisual> playerVisualTemplate;
  engine::TemplateOf<ShootController> shootController;
  engine::TemplateOf<FloorController> floorController;
};

}  // namespace gameplay
