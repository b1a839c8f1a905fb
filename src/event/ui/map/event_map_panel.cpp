/*
 * Builds the event map each time it is shown and destroys its nodes on hiding. Showing spawns one
 * node per level, plus a gift if there is a reward, and scrolls to the player's place. Once every
 * level is done and a reward exists, the gift opens by itself, the reward panel follows, and
 * closing that panel ends the event and returns to the menu.
 */
#include "event/ui/map/event_map_panel.h"

#include <utility>
#include "event/scheduling/event_show_controller.h"
#include "event/scheduling/level_event_data.h"
#include "framework/game_core/state_manager_proxy.h"

#include "engine/assets/fields.h"
#include "engine/inject/container.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "event/scheduling/event_config.h"
#include "framework/ui/ui_manager.h"
#include "gameplay/util/ui_panels.h"

namespace event {

namespace UIPanels = gameplay::UIPanels;

void EventMapPanel::Describe(engine::Fields& fields) {
  EventLobbyPanel::Describe(fields);
  fields("backButton", backButton);
  fields("spawnItemPrefab", spawnItemPrefab);
  fields("itemsContainer", itemsContainer);
  fields("rewardRoot", rewardRoot);
  fields("timerRoot", timerRoot);
  fields("hasRewardTimerPos", hasRewardTimerPos);
  fields("noRewardTimerPos", noRewardTimerPos);
  fields("scrollStartPos", scrollStartPos);
  fields("scrollStep", scrollStep);
}

void EventMapPanel::Inject(engine::Container& container) {
  EventLobbyPanel::Inject(container);
  eventConfig = container.Resolve<EventConfig>();
}

void EventMapPanel::OnWake() {
  EventLobbyPanel::OnWake();
  backButton->clicked.Add(this, [this] { stateManagerProxy->OnReturnToMenu(); });
  startButton->clicked.Add(this, [this] { stateManagerProxy->OnStateComplete(); });
}

int EventMapPanel::CurrentLevel() const { return levelEventData->Data().CurrentLevel; }

void EventMapPanel::ShowPanel(bool showInstance) {
  const bool hasReward = eventShowController->HasReward();
  // Has to come before UpdateButtons, which takes the last spawned item to be the gift.
  SpawnItems(hasReward);
  ScrollToItem();
  UpdateButtons(hasReward);
  rewardRoot->SetActive(hasReward);
  timerRoot->SetAnchoredPosition(hasReward ? hasRewardTimerPos : noRewardTimerPos);
  EventLobbyPanel::ShowPanel(showInstance);
}

void EventMapPanel::HidePanel(bool hideInstance) {
  // Emptying the list also restarts the numbering, because SpawnItem uses its size as the next
  // index.
  for (const auto& item : std::exchange(spawnedItems, {})) item->GetNode()->Destroy();
  EventLobbyPanel::HidePanel(hideInstance);
}

void EventMapPanel::SpawnItems(bool hasReward) {
  using enum MapItemState;
  const int count = eventConfig->LevelCount();
  for (int i = 0; i < count; ++i) {
    // With five levels and CurrentLevel 2, items 0 and 1 are done, 2 is current, 3 and 4 are
    // locked. At CurrentLevel 5 all are done. The final level counts as last only when no gift
    // comes after it.
    SpawnItem(i < CurrentLevel() ? Done : i == CurrentLevel() ? Current : Locked, i == count - 1 && !hasReward);
  }
  if (hasReward) SpawnItem(Gift, true);
}

void EventMapPanel::SpawnItem(MapItemState state, bool isLast) {
  EventMapItem* item = engine::Instantiate(*spawnItemPrefab, itemsContainer->GetNode());
  // The size before adding is this item's index, so a gift after five levels gets 5 and the left
  // and right sides keep alternating.
  item->Init(static_cast<int>(spawnedItems.size()), state, isLast);
  spawnedItems.emplace_back(item);
}

void EventMapPanel::ScrollToItem() {
  // With the last level, what follows it comes into view.
  const int shown = CurrentLevel() + (CurrentLevel() == eventConfig->LevelCount() - 1 ? 1 : 0);
  // Places 0 and 1 leave the container where it is.
  if (shown <= 1) return;
  // Place 2 sits at scrollStartPos and each one after it moves a further scrollStep. On the last
  // of five levels, CurrentLevel 4 is raised to 5, which gives the start less three steps.
  const float y = scrollStartPos - scrollStep * static_cast<float>(shown - 2);
  itemsContainer->SetAnchoredPosition({itemsContainer->AnchoredPosition().x, y});
}

void EventMapPanel::UpdateButtons(bool hasReward) {
  // CurrentLevel equals the level count only after the last level is beaten. Until then, or
  // without a reward, the start button is left alone.
  if (!hasReward || CurrentLevel() < eventConfig->LevelCount()) return;
  startButton->GetNode()->SetActive(false);
  // A reward guarantees that SpawnItems added the gift last, so the list is not empty and its back
  // is the gift.
  spawnedItems.back()->AnimateGift({this, &EventMapPanel::OnGiftOpened});
}

void EventMapPanel::OnGiftOpened() {
  // Subscribed before the panel is shown, so its closing cannot be missed.
  UIManager->EventPanelHide.Add(this, &EventMapPanel::OnPanelHidden);
  UIManager->ShowPanel(UIPanels::EventRewardSkinPanel);
}

void EventMapPanel::OnPanelHidden(const std::string& panelId) {
  // The event reports panels by id, so the hiding of others must be ignored.
  if (panelId != UIPanels::EventRewardSkinPanel) return;
  // Removed before leaving, so that later hides of the reward panel do not end the event a second
  // time.
  UIManager->EventPanelHide.Remove(this, &EventMapPanel::OnPanelHidden);
  eventShowController->EndEvent();
  stateManagerProxy->OnReturnToMenu();
}

}  // namespace event
