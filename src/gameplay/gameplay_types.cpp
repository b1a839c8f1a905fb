/*
 * Gathers the gameplay types into one registry, so a caller needs a single call.
 */
#include "gameplay/gameplay_types.h"

#include "engine/assets/registry.h"
#include "gameplay/abilities/abilities_types.h"
#include "gameplay/enemies/enemy_types.h"
#include "gameplay/environment/environment_types.h"
#include "gameplay/level/level_types.h"
#include "gameplay/player/camera_controller.h"
#include "gameplay/player/player_entity_visual.h"
#include "gameplay/player/player_settings.h"
#include "gameplay/signals/signals_installer.h"
#include "gameplay/skins/skins_config.h"
#include "gameplay/util/util_types.h"
#include "gameplay/weapons/weapons_types.h"

namespace gameplay {

void RegisterGameplayTypes(engine::Registry& registry) {
  // Signals, skins and player types are added by name in these two calls. The other areas add
  // their own through functions that receive the same registry, so a new type there belongs in its
  // area's function.
  registry.Add<SignalsInstaller, SkinsConfig, SkinsProgressConfig>();
  registry.Add<CameraController, PlayerEntityVisual, PlayerSettings>();
  RegisterAbilityTypes(registry);
  RegisterEnemyTypes(registry);
  RegisterEnvironmentTypes(registry);
  RegisterLevelTypes(registry);
  RegisterUtilTypes(registry);
  RegisterWeaponTypes(registry);
}

}  // namespace gameplay
