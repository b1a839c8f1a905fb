/*
 * Adds four gameplay component and config types to the registry it is given, then passes the UI
 * panel table to the asset path marker.
 */
#include "gameplay/util/util_types.h"

#include "engine/assets/registry.h"
#include "gameplay/util/change_positions.h"
#include "gameplay/util/custom_game_config.h"
#include "gameplay/util/follow_target.h"
#include "gameplay/util/sphere_caster.h"
#include "gameplay/util/ui_panels.h"

namespace gameplay {

void RegisterUtilTypes(engine::Registry& registry) {
  registry.Add<CustomGameConfig, SphereCaster, FollowTarget, ChangePositions>();
  framework::AssetPathProviderAttribute::Mark(UIPanels::Table());
}

}  // namespace gameplay
