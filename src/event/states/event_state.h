#pragma once

#include <string>

#include "engine/core/ref.h"
#include "event/states/base_event_state.h"

namespace event {

class EventConfig;
class EventShowController;

/// The hub of the event, entered under the cover: the map while there is something to play or to claim, and otherwise
/// the end panel and the way back to the menu.
class EventState final : public BaseEventState {
 public:
  void Inject(engine::Container& container) override;

 private:
  void OnEnter() override;
  void OnStateComplete() override { LeaveFolded({this, &EventState::LoadLevel}); }
  void OnReturnToMenu() override { LeaveFolded({this, &EventState::LeaveForMenu}); }

  void ShowMap(float uncoverDelay);
  void ShowCompleted();
  void OnPanelHidden(const std::string& panelId);
  void LeaveTimedOut();
  void LeaveForMenu();
  void LoadLevel();
  void LevelLoaded();

  engine::Ref<EventConfig> eventConfig;
  engine::Ref<EventShowController> eventShowController;
};

}  // namespace event
