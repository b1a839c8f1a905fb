#pragma once

#include "engine/inject/context.h"

namespace gameplay {

class AbilityContainer;

/// Binds the game's abilities and has them initialised.
class AbilitySettingsInstaller final : public engine::AssetInstaller {
 public:
  void Describe(engine::Fields& fields) override;
  void InstallBindings(engine::Container& container) override;

 private:
  std::shared_ptr<AbilityContainer> abilityContainer;
};

/// Binds the `AbilityController` for a scene that runs without the event's installer.
class TestAbilityInstaller final : public engine::Installer {
 public:
  void InstallBindings(engine::Container& container) override;
};

}  // namespace gameplay
