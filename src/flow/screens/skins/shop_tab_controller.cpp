/*
 * Draws one tab as open or closed and passes its taps on. A tap changes no look by itself: the
 * shop panel receives the event and, if it accepts input, calls SetActive on both tabs.
 */
#include "flow/screens/skins/shop_tab_controller.h"

#include "gameplay/effects/haptic_queue.h"

namespace flow {

void ShopTabController::Describe(engine::Fields& fields) {
  fields("button", button);
  fields("tab", tab);
  fields("activeTabRoot", activeTabRoot);
  fields("inactiveTabRoot", inactiveTabRoot);
  fields("categoryIcon", categoryIcon);
  fields("backImage", backImage);
  fields("categoryText", categoryText);
  fields("activeColor", activeColor);
  fields("inactiveColor", inactiveColor);
  fields("activeSprite", activeSprite);
  fields("inactiveSprite", inactiveSprite);
}

void ShopTabController::SetActive(bool open) {
  tab->SetParent(open ? activeTabRoot : inactiveTabRoot);
  categoryIcon->color = categoryText->color = open ? activeColor : inactiveColor;
  backImage->sprite = open ? activeSprite : inactiveSprite;
}

void ShopTabController::ProcessClick() {
  gameplay::HapticQueue::EnqueueHaptic(gameplay::ImpactValue::ImpactLight);
  // Raised for the tab that is already open too, as no state is checked here.
  OnClicked.Raise();
}

}  // namespace flow
