/*
 * Hands the types of the level's screens to the asset registry in a single call, grouped by
 * screen: HUD and defeat, room tracker, then the result screen with its configs, panels and
 * widgets. The types are template arguments, so each needs its full definition from the headers
 * above. A new type for these screens belongs in one of the groups, together with its include.
 */
#include "flow/screens/level_screens_types.h"

#include "engine/assets/registry.h"
#include "flow/screens/defeat/defeat_panel.h"
#include "flow/screens/hud/boss_info_widget.h"
#include "flow/screens/hud/drill_overheat_widget.h"
#include "flow/screens/hud/game_panel.h"
#include "flow/screens/hud/hint_spot.h"
#include "flow/screens/result/level_multipliers_config.h"
#include "flow/screens/result/lose_panel.h"
#include "flow/screens/result/result_panel.h"
#include "flow/screens/result/result_screen_module_ui.h"
#include "flow/screens/result/widgets/accuracy_widget.h"
#include "flow/screens/result/widgets/custom_money_profit_widget.h"
#include "flow/screens/result/widgets/custom_title_widget.h"
#include "flow/screens/result/widgets/display_widgets.h"
#include "flow/screens/result/widgets/money_profit_widget.h"
#include "flow/screens/result/widgets/result_next_button_widget.h"
#include "flow/screens/result/widgets/stars_widget.h"
#include "flow/screens/result/widgets/timer_widget.h"
#include "flow/screens/tracker/progress_pointer.h"
#include "flow/screens/tracker/progress_tracker_panel.h"
#include "flow/screens/tracker/progress_tracker_widget.h"

namespace flow {

void RegisterLevelScreensTypes(engine::Registry& registry) {
  registry.Add<GamePanel, BossInfoWidget, DrillOverheatWidget, HintSpot, DefeatPanel>();
  // The tracker is listed apart from the HUD because the menu shows it too.
  registry.Add<ProgressTrackerPanel, ProgressTrackerWidget, ProgressTrackerItem, ProgressPointer>();

  // From here on it is the result screen: its module, then its configs, its panels and the widgets
  // that the panels are built from.
  registry.Add<ResultScreenModule, ResultScreenModuleUi, ResultScreenInstaller>();
  registry.Add<ResultScreenConfig, LevelMultipliersConfig>();
  registry.Add<ResultPanel, LosePanel, RestartPanel>();
  registry.Add<CustomMoneyProfitWidget, CustomTitleWidget>();
  registry.Add<ResultTitleWidget, ResultLevelWidget, TargetParameterWidget, LeaderboardPositionWidget, Model3DWidget>();
  registry.Add<StarsWidget, ViewElement, UIStarElement, AccuracyWidget, TimerWidget>();
  registry.Add<ResultNextButtonWidget, MoneyProfitWidget>();
}

}  // namespace flow
