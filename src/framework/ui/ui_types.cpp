/*
 * Makes the UI known to the engine in one call: first the component classes go into the registry,
 * then the panel id table is handed to `AssetPathProviderAttribute`, on which the id-to-name
 * lookup of `UIManager` draws.
 */
#include "framework/ui/ui_types.h"

#include "engine/assets/registry.h"
#include "framework/ui/coins/coins_panel.h"
#include "framework/ui/coins/fly_item_to_ui.h"
#include "framework/ui/coins/fly_multiple_item_logic.h"
#include "framework/ui/core_ui_config.h"
#include "framework/ui/loading/loading_panel.h"
#include "framework/ui/panels/panel_layer.h"
#include "framework/ui/popups/confirm_popup_panel.h"
#include "framework/ui/popups/dialogue_popup_panel.h"
#include "framework/ui/popups/notification_popup_panel.h"
#include "framework/ui/ui_installer.h"
#include "framework/ui/ui_manager.h"
#include "framework/ui/ui_panels.h"
#include "framework/ui/widgets/layout_helpers.h"
#include "framework/ui/widgets/ui_3d_object.h"
#include "framework/ui/widgets/ui_animated_widget.h"
#include "framework/ui/widgets/ui_curve_layout_group.h"
#include "framework/ui/widgets/ui_screen_safe_area.h"

namespace framework {

void RegisterUiTypes(engine::Registry& registry) {
  registry.Add<UIInstaller, UIManager, CoreUIConfig, PanelLayer, UIPanel, LoadingPanel>();
  registry.Add<ConfirmPopupPanel, DialoguePopupPanel, NotificationPopupPanel>();
  registry.Add<CoinsPanel, FlyMultipleItemLogic, FlyItemToUI>();
  // `UiAnimatedWidgetOf` is a class template, so only its plain base can be named here. A concrete
  // widget derived from it is a type of its own and is not covered by this entry.
  registry.Add<UiAnimatedWidget, UICurveLayoutGroup, RaycastPaddingHelper, UI3DObject, UIScreenSafeArea>();
  AssetPathProviderAttribute::Mark(UIPanels::Table());
}

}  // namespace framework
