#pragma once

#include "engine/inject/context.h"
#include "gameplay/skins/skins_config.h"

namespace flow {

/// Binds the skin catalogue and what the player owns of it into the project container.
class SkinDataInstaller final : public engine::Installer {
 public:
  void Describe(engine::Fields& fields) override;
  void InstallBindings(engine::Container& container) override;

 private:
  std::shared_ptr<gameplay::SkinsConfig> skinsConfig;
  std::shared_ptr<gameplay::SkinsProgressConfig> skinsProgressConfig;
};

}  // namespace flow
