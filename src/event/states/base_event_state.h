#pragma once

#include "engine/core/event.h"
#include "framework/game_core/states/base_game_state.h"

namespace framework {
class IAnalytics;
class UIManager;
}  // namespace framework

namespace gameplay {
class GameDataModel;
}

namespace event {

class EventLevelController;
class EventLevelLoader;
class FoldingPanelController;
class LevelEventData;

/// What the event's game states share. Each of them leaves once: after it has answered one request, which for a fold
/// takes a while, it ignores all others, since a second trigger would lie in wait for a later state.
class BaseEventState : public framework::BaseGameState {
 public:
  void Inject(engine::Container& container) override;

 protected:
  void OnExit() override { leaving = false; }

  /// True for the first request since the state was entered.
  bool TryBeginLeaving();
  /// Covers the screen and then calls back, unless the state is leaving already.
  void LeaveFolded(engine::Callback<> covered);
  /// Takes down what an event level leaves on the screen, and tells the graph.
  void GoToMenu();

  /// Throws when none is loaded.
  EventLevelController& Level() const;
  /// From 1, as the analytics count.
  int LevelNumber() const;

  engine::Ref<framework::UIManager> uiManager;
  engine::Ref<framework::IAnalytics> analytics;
  engine::Ref<FoldingPanelController> foldingPanelController;
  engine::Ref<LevelEventData> levelEventData;
  engine::Ref<EventLevelLoader> eventLevelLoader;

 private:
  engine::Ref<gameplay::GameDataModel> gameDataModel;
  bool leaving = false;
};

}  // namespace event
