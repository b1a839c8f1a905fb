/*
 * Extends the base level installer with the bindings of the event's level, player and turret, and
 * carries the bullet template that the turret's factory is built from.
 */
#pragma once

#include "gameplay/level/base_level_installer.h"

namespace event {

class TurretBullet;

/// The installer of an event level's scene.
class LevelEventInstaller final : public gameplay::BaseLevelInstaller {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  void BindLevel(engine::Container& container) override;
  void BindPlayer(engine::Container& container) override;
  void BindTurret(engine::Container& container);

  engine::TemplateOf<TurretBullet> bulletPrefab;
};

}  // namespace event
