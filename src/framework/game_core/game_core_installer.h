#pragma once

#include "engine/inject/context.h"
#include "framework/modules/base/module_show_validator.h"
#include "framework/modules/bootstrap/scriptable_module_installer.h"

namespace framework {

/// Binds, into the project's container, what screens and gameplay need of the game core before its scene has loaded.
class GameCoreInstaller final : public ScriptableModuleInstaller {
 public:
  void InstallBindings(engine::Container& container) override;
};

/// The game core may always be shown.
class GameCoreValidator final : public ModuleShowValidator {
 public:
  bool CanShow(const ModuleArgs&) override { return true; }
};

/// Binds the `LevelLoader` of the game scene into that scene's container.
class LevelLoaderInstaller final : public engine::Installer {
 public:
  void InstallBindings(engine::Container& container) override;
};

}  // namespace framework
