#include "event/scheduling/event_installer.h"

#include "event/scheduling/event_level_loader.h"
#include "event/scheduling/event_show_controller.h"
#include "event/scheduling/event_state_manager_proxy.h"
#include "event/scheduling/level_event_data.h"
#include "event/states/folding_panel_controller.h"
#include "event/ui/shop/ability_shop_model.h"
#include "gameplay/abilities/ability_controller.h"

namespace event {

void EventInstaller::Describe(engine::Fields& fields) { fields("eventConfig", eventConfig); }

void EventInstaller::InstallBindings(engine::Container& container) {
  framework::DataModelBase::BindData<LevelEventData>(container);
  container.BindInstance(eventConfig);
  container.DeclareSignal<EventAvailabilityChangedSignal>();
  container.DeclareSignal<CloseAbilityShopSignal>();
  container.Bind<EventLevelLoader>();
  container.Bind<EventShowController>().As<flow::IEventOffer>();
  container.Bind<EventStateManagerProxy>().As<IEventState>();
  container.Bind<AbilityShopModel>();
  container.Bind<FoldingPanelController>().As<flow::IFoldingTransition>();
  container.Bind<gameplay::AbilityController>();
}

}  // namespace event
