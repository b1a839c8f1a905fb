#pragma once

#include "framework/game_core/states/base_game_state.h"

namespace framework {
class UIManager;
}
namespace gameplay {
class GameDataModel;
}

namespace flow {

class IEventState;
class IFoldingTransition;

/// The menu, over a fresh copy of the level that Play would start. No other state loads a level.
class CustomMenuState final : public framework::BaseGameState {
 public:
  /// The trigger that leads into the level event.
  static constexpr char OnEvent[] = "OnEvent";

  void Inject(engine::Container& container) override;

 private:
  void OnEnter() override;
  void OnExit() override;
  void OnUpdate() override;
  void OnStateComplete() override;
  void ShowLevel();
  void OnEventEnter();
  void OnFolded();

  engine::Ref<framework::UIManager> UiManager;
  engine::Ref<gameplay::GameDataModel> gameDataModel;
  // Both are empty in a game without the event.
  engine::Ref<IEventState> eventState;
  engine::Ref<IFoldingTransition> foldingPanelController;
  bool awaitsLevel = false;
};

}  // namespace flow
