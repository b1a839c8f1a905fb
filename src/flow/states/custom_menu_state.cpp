#include "flow/states/custom_menu_state.h"

#include "engine/animation/animator.h"
#include "engine/inject/container.h"
#include "flow/screens/toolkit/panel_requests.h"
#include "flow/states/event_link.h"
#include "framework/game_core/game_core_config.h"
#include "framework/game_core/game_state.h"
#include "framework/game_core/levels/level_loader.h"
#include "framework/ui/ui_manager.h"
#include "gameplay/level/game_data_model.h"
#include "gameplay/util/ui_panels.h"

namespace flow {

namespace UIPanels = gameplay::UIPanels;

void CustomMenuState::Inject(engine::Container& container) {
  BaseGameState::Inject(container);
  UiManager = container.Resolve<framework::UIManager>();
  gameDataModel = container.Resolve<gameplay::GameDataModel>();
  eventState = container.TryResolve<IEventState>();
  foldingPanelController = container.TryResolve<IFoldingTransition>();
}

void CustomMenuState::OnEnter() {
  if (foldingPanelController) foldingPanelController->HideFoldingPanel(0);
  if (eventState) WhileActive(eventState->OnEventStateEvent.Add(this, &CustomMenuState::OnEventEnter));
  if (GameConfig->ShowMenu) {
    UiManager->ShowPanel(UIPanels::MenuPanel);
    if (GameConfig->ShowLevelOnMenu) ShowLevel();
  } else {
    // Without a menu to wait on, the state goes on by itself, but only once there is a level to start.
    ShowLevel();
    awaitsLevel = true;
  }
  ShowUnlessShown(*UiManager, UIPanels::CoinsPanel);
}

void CustomMenuState::OnUpdate() {
  if (awaitsLevel && gameDataModel->CurrentLevel) {
    awaitsLevel = false;
    OnStateComplete();
  }
}

void CustomMenuState::ShowLevel() {
  // The last level lingers for some frames, in which the menu must not take it for the new one.
  gameDataModel->CurrentLevel = nullptr;
  LevelLoader->Show(TargetLevelId(), {}, true);
}

void CustomMenuState::OnExit() {
  awaitsLevel = false;
  if (GameConfig->ShowMenu) UiManager->HidePanel(UIPanels::MenuPanel);
  // It can be opened in the frames between the choice of the event and the coming of its cover.
  HideIfShown(*UiManager, UIPanels::ShopPanel);
}

void CustomMenuState::OnStateComplete() {
  HideIfShown(*UiManager, UIPanels::EventPreviewPanel);
  Animator->SetTrigger(framework::GameState::OnNext);
}

void CustomMenuState::OnEventEnter() { foldingPanelController->FoldIn({this, &CustomMenuState::OnFolded}); }

void CustomMenuState::OnFolded() {
  // Play was pressed under the closing cover. The trigger would lie in wait for the next menu.
  if (!IsOnState()) return foldingPanelController->HideFoldingPanel(0);
  HideIfShown(*UiManager, UIPanels::ProgressTrackerPanel);
  HideIfShown(*UiManager, UIPanels::EventPreviewPanel);
  Animator->SetTrigger(OnEvent);
}

}  // namespace flow
