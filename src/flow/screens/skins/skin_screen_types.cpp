/*
 * Adds the components of the skin screens to the engine's registry in one call: the preview and
 * stats, then the shop, then the progress and reward types. `SkinPreviewController` is an `Object`
 * rather than a `Component` and is not among them.
 */
#include "flow/screens/skins/skin_screen_types.h"

#include "engine/assets/registry.h"
#include "flow/screens/skins/reward_skin_panel.h"
#include "flow/screens/skins/shop_category_controller.h"
#include "flow/screens/skins/shop_panel.h"
#include "flow/screens/skins/shop_tab_controller.h"
#include "flow/screens/skins/skin_preview.h"
#include "flow/screens/skins/skin_progress_widget.h"
#include "flow/screens/skins/skin_stats_widget.h"

namespace flow {

void RegisterSkinScreenTypes(engine::Registry& registry) {
  registry.Add<SkinPreview, SkinStatsWidget, SkinStatsValuesView>();
  registry.Add<ShopPanel, ShopTabController, ShopCategoryController, ShopItemController, SkinItem>();
  registry.Add<SkinProgressWidget, RewardSkinPanel, RewardSkinClaimWidget>();
}

}  // namespace flow
