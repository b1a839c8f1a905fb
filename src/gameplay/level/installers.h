#pragma once

#include "gameplay/level/base_level_installer.h"

namespace gameplay {

class HitboxSettings;
class NpcBehaviourSettings;
class PlayerSettings;

/// The installer of a main-mode level's scene.
class LevelInstaller final : public BaseLevelInstaller {
 public:
  void InstallBindings(engine::Container& container) override;

 private:
  void BindLevel(engine::Container& container) override;
  void BindPlayer(engine::Container& container) override;
  void BindOtherControllers(engine::Container& container) override;
};

/// Binds the tuning of combat in the game scene.
class SettingsInstaller final : public engine::Installer {
 public:
  void Describe(engine::Fields& fields) override;
  void InstallBindings(engine::Container& container) override;

 private:
  std::shared_ptr<PlayerSettings> playerSettings;
  std::shared_ptr<NpcBehaviourSettings> npcBehaviourSettings;
  std::shared_ptr<HitboxSettings> hitboxSettings;
};

/// The game's own bindings in the project's container.
class ProjectInstaller final : public engine::Installer {
 public:
  void InstallBindings(engine::Container& container) override;
};

}  // namespace gameplay
