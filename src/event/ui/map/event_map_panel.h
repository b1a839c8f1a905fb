#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/template.h"
#include "event/ui/map/event_map_item.h"
#include "event/ui/menu/event_lobby_panel.h"

namespace engine {
class Button;
class Node;
class RectTransform;
}  // namespace engine

namespace event {

class EventConfig;

/// The track of the event's levels, from the bottom up. It starts the next one or, when all are won, opens the gift
/// and leads back to the menu once that has been claimed.
class EventMapPanel final : public EventLobbyPanel {
 public:
  void Describe(engine::Fields& fields) override;
  void Inject(engine::Container& container) override;
  void ShowPanel(bool showInstance) override;
  void HidePanel(bool hideInstance) override;

 private:
  void OnWake() override;
  std::string SpinId() const override { return EventLobbyPanel::SpinId() + std::to_string(InstanceId()); }

  int CurrentLevel() const;
  void SpawnItems(bool hasReward);
  void SpawnItem(MapItemState state, bool isLast);
  void ScrollToItem();
  void UpdateButtons(bool hasReward);
  void OnGiftOpened();
  void OnPanelHidden(const std::string& panelId);

  engine::Ref<engine::Button> backButton;
  engine::TemplateOf<EventMapItem> spawnItemPrefab;
  engine::Ref<engine::RectTransform> itemsContainer;
  engine::Ref<engine::Node> rewardRoot;
  engine::Ref<engine::RectTransform> timerRoot;
  engine::Vec2 hasRewardTimerPos;
  engine::Vec2 noRewardTimerPos;
  /// The container's height on screen for the third node, and how far it sinks for each later one.
  float scrollStartPos = 655;
  float scrollStep = 168;

  std::vector<engine::Ref<EventMapItem>> spawnedItems;
  engine::Ref<EventConfig> eventConfig;
};

}  // namespace event
