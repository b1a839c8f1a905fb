/*
 * Opens the ability shop as a step of the level and reports the step done when the shop's closing
 * signal arrives.
 */
#include "event/waves/ability_shop_trigger.h"

#include "engine/inject/container.h"
#include "event/ui/shop/ability_shop_model.h"
#include "framework/ui/ui_manager.h"
#include "gameplay/util/ui_panels.h"

namespace event {

void AbilityShopTrigger::Inject(engine::Container& container) {
  uiManager = container.Resolve<framework::UIManager>();
  signalBus = container.Resolve<engine::SignalBus>();
  abilityShopModel = container.Resolve<AbilityShopModel>();
}

void AbilityShopTrigger::OnWake() {
  signalBus->Subscribe<CloseAbilityShopSignal>(this, &AbilityShopTrigger::OnShopClosed);
}

void AbilityShopTrigger::Initialize() {
  isTriggered = false;
  // The model gets the new count before the panel opens, because dealing the cards reads it to
  // choose the pool.
  abilityShopModel->UpdateShowCounter(++showPanelCount);
  uiManager->ShowPanel(gameplay::UIPanels::AbilityShopPanel);
}

void AbilityShopTrigger::Clear() {
  showPanelCount = 0;
  isTriggered = false;
}

void AbilityShopTrigger::OnShopClosed() {
  // Set before the event is raised, so a listener that asks IsTriggered already gets true.
  isTriggered = true;
  OnTriggered.Raise(*this);
}

}  // namespace event
