/*
 * Makes the event module's UI component types known to the engine's registry through a single
 * function. It keeps no state of its own and only passes each type to the registry it is given,
 * panels together with the smaller parts they are built from.
 */
#include "event/ui/event_ui_types.h"

#include "engine/assets/registry.h"
#include "event/ui/folding_panel.h"
#include "event/ui/hud/coins_widget.h"
#include "event/ui/hud/event_game_panel.h"
#include "event/ui/hud/npc_death_coins_widget.h"
#include "event/ui/hud/player_health_widget.h"
#include "event/ui/hud/wave_info_widget.h"
#include "event/ui/map/event_map_item.h"
#include "event/ui/map/event_map_panel.h"
#include "event/ui/map/map_item_stroke.h"
#include "event/ui/menu/cutscene_effects.h"
#include "event/ui/menu/cutscene_preview.h"
#include "event/ui/menu/event_button_widget.h"
#include "event/ui/menu/event_preview_panel.h"
#include "event/ui/menu/event_timer_view.h"
#include "event/ui/result/event_defeat_panel.h"
#include "event/ui/result/event_end_panel.h"
#include "event/ui/result/event_title_widget.h"
#include "event/ui/result/event_win_panel.h"
#include "event/ui/reward/event_reward_panel.h"
#include "event/ui/reward/event_reward_preview.h"
#include "event/ui/shop/ability_shop_item.h"
#include "event/ui/shop/ability_shop_panel.h"
#include "event/ui/tracker/event_progress_tracker_item.h"
#include "event/ui/tracker/event_progress_tracker_panel.h"
#include "event/ui/tracker/event_progress_tracker_widget.h"

namespace event {

// A new event component needs both a line here and its header above, since each type is named as a
// template argument.
void RegisterEventUiTypes(engine::Registry& registry) {
  registry.Add<FoldingPanel>();

  registry.Add<EventButtonWidget>();
  registry.Add<EventTimerView>();
  registry.Add<EventPreviewPanel>();
  registry.Add<CutscenePreview>();
  registry.Add<CutsceneEffects>();

  // EventMapPanel instantiates EventMapItem from a template, and each item refers to a
  // MapItemStroke, so the three belong together.
  registry.Add<EventMapPanel>();
  registry.Add<EventMapItem>();
  registry.Add<MapItemStroke>();
  registry.Add<EventRewardPanel>();
  registry.Add<EventRewardPreview>();

  // The level HUD. EventGamePanel refers to the health and wave widgets through its fields, while
  // NPCDeathCoinsWidget creates CoinsWidget labels at run time.
  registry.Add<EventGamePanel>();
  registry.Add<PlayerHealthWidget>();
  registry.Add<WaveInfoWidget>();
  registry.Add<NPCDeathCoinsWidget>();
  registry.Add<CoinsWidget>();
  registry.Add<EventProgressTrackerPanel>();
  registry.Add<EventProgressTrackerWidget>();
  registry.Add<EventProgressTrackerItem>();

  registry.Add<AbilityShopPanel>();
  registry.Add<AbilityShopItem>();

  registry.Add<EventWinPanel>();
  registry.Add<EventTitleWidget>();
  registry.Add<EventDefeatPanel>();
  registry.Add<EventEndPanel>();
}

}  // namespace event
