/*
 * Enters the level's components, configs and installers in the registry it is given. The data
 * model goes in through the registration of its auto-bind interface instead of the plain lists,
 * and JumpPoint has an entry beside its base RoutePoint.
 */
#include "gameplay/level/level_types.h"

#include "engine/assets/registry.h"
#include "gameplay/level/custom_level_info.h"
#include "gameplay/level/game_data_model.h"
#include "gameplay/level/installers.h"
#include "gameplay/level/level_view.h"
#include "gameplay/level/pickup_test_triggerable.h"
#include "gameplay/level/room_view.h"
#include "gameplay/level/route.h"
#include "gameplay/level/route_point.h"

namespace gameplay {

void RegisterLevelTypes(engine::Registry& registry) {
  registry.Add<LevelView, RoomView, RoomItem, Route, RoutePoint, JumpPoint, PickupTestTriggerable>();
  registry.Add<CustomLevelConfig, CustomLevelInfo, LevelInstaller, SettingsInstaller, ProjectInstaller>();
  framework::IAutoBindDataModel::Register<GameDataModel>(registry);
}

}  // namespace gameplay
