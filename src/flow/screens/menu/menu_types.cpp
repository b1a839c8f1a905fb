/*
 * Registers the component types of the menu and its settings in one call; a new one joins this
 * list, with its include above.
 */
#include "flow/screens/menu/menu_types.h"

#include "engine/assets/registry.h"
#include "flow/screens/menu/custom_menu_panel.h"
#include "flow/screens/menu/level_lable_widget.h"
#include "flow/screens/menu/settings_panel.h"
#include "flow/screens/menu/settings_root_widget.h"

namespace flow {

void RegisterMenuTypes(engine::Registry& registry) {
  registry.Add<CustomMenuPanel, LevelLableWidget, SettingsPanel, SettingsRootWidget>();
}

}  // namespace flow
