/*
 * Plays the configured screens in turn. `OnShow` fills the queue and `ShowNextScreen` takes
 * entries from it; `screenEnd` then listens for the end of the current screen, and its handler
 * calls `ShowNextScreen` again. When a module ends, its hide operation is handed along, so that
 * the next screen is shown as part of that hide. Once the queue is empty, the module hides itself
 * and asks for the menu.
 */
#include "flow/screens/result/result_screen_module_ui.h"

#include "flow/screens/result/lose_panel.h"
#include "flow/screens/toolkit/panel_requests.h"
#include "framework/game_core/game_flow.h"
#include "framework/ui/commands/panel_command.h"
#include "framework/ui/panel_signals.h"
#include "framework/ui/ui_manager.h"
#include "gameplay/util/ui_panels.h"

namespace flow {

namespace UIPanels = gameplay::UIPanels;

void ResultScreenModuleUi::InjectFields(engine::Container& container) {
  ModuleUiWithArgs::InjectFields(container);
  LevelExit = container.Resolve<framework::ILevelExit>();
  LevelResult = container.Resolve<framework::ILevelResult>();
  ResultScreenConfig = container.Resolve<flow::ResultScreenConfig>();
  ModulesController = container.Resolve<framework::ModulesController>();
  HideLoadingOperationFactory = container.Resolve<framework::HideLoadingOperation::Factory>();
}

void ResultScreenModuleUi::OnInit() {
  engine::LogInfo("OnInit ");
  ModuleUiWithArgs::OnInit();
}

void ResultScreenModuleUi::OnShow() {
  engine::LogInfo("OnShow ");
  ModuleUiWithArgs::OnShow();
  LevelResult->OnLevelRestartEvent.Add(this, &ResultScreenModuleUi::OnLeftFromOutside);
  LevelExit->OnReturnToMenuEvent.Add(this, &ResultScreenModuleUi::OnLeftFromOutside);
  for (const ResultScreenItem& item : ResultScreenConfig->m_resultScreenItems) {
    // Dropping undefined entries here lets `ShowNextScreen` treat whatever is neither a module nor
    // a panel as the result screen.
    if (item.m_resultType != ResultScreenType::Undefined) m_screenQueue.push_back(item);
  }
  ShowNextScreen();
}

void ResultScreenModuleUi::OnHide() {
  // With the queue gone first, the result panel's hide leads straight to the menu.
  m_screenQueue.clear();
  for (const char* id : {UIPanels::ResultPanel, UIPanels::LosePanel, UIPanels::RestartPanel}) {
    HideIfShown(*UiManager, id);
  }
  // Disposed after the hides, so that the result panel's hide is still heard. After
  // `OnLeftFromOutside` it is disposed already, and the same hide asks for nothing.
  screenEnd.Dispose();
  LevelExit->OnReturnToMenuEvent.Remove(this, &ResultScreenModuleUi::OnLeftFromOutside);
  LevelResult->OnLevelRestartEvent.Remove(this, &ResultScreenModuleUi::OnLeftFromOutside);
  ModuleUiWithArgs::OnHide();
}

// The queue

std::shared_ptr<framework::ModuleOperation> ResultScreenModuleUi::ShowNextScreen(HideOperation operation) {
  // The screen that is ending must not move the queue a second time.
  screenEnd.Dispose();
  while (!m_screenQueue.empty()) {
    // Kept in a member because the end handlers compare names and keys with it long after this
    // call.
    const ResultScreenItem& item = m_currentResultScreenItem.emplace(std::move(m_screenQueue.front()));
    m_screenQueue.pop_front();
    if (!item.AppliesTo(Args()->IsWin)) {
      engine::LogInfo("Not show  {}", item.ToString());
      m_currentResultScreenItem.reset();
      // A skipped entry also drops the operation, so the screen after it is shown on its own and
      // not as part of the previous module's hide.
      operation = nullptr;
      continue;
    }

    engine::LogInfo("ShowNextScreen {}", item.ToString());
    if (item.m_resultType != ResultScreenType::Module) {
      item.m_resultType == ResultScreenType::UiPanel ? ShowPanelScreen() : ShowResultScreen(operation);
      return nullptr;
    }
    // A module that does not start is passed over, and the loop tries the next entry.
    if (auto started = ShowModuleScreen(operation)) return started;
  }

  engine::LogInfo("Queue 0 ");
  HideOwnModule();
  LevelExit->OnReturnToMenu();
  return nullptr;
}

std::shared_ptr<framework::ModuleOperation> ResultScreenModuleUi::ShowModuleScreen(const HideOperation& operation) {
  const std::string& name = m_currentResultScreenItem->m_moduleName;
  std::shared_ptr<framework::ModuleOperation> started;
  if (!operation) {
    started = ModulesController->TryShowModule(name);
  } else if (operation->AndShowModule(name)) {
    started = operation;
  }
  // Subscribed only after a successful start, so a failed one leaves no listener behind.
  if (started) screenEnd = m_signalBus->Subscribe(this, &ResultScreenModuleUi::OnStartModuleHide);
  return started;
}

void ResultScreenModuleUi::ShowPanelScreen() {
  // The event carries the id of the panel that hides, so `OnUiPanelHide` checks it against the key
  // of the current entry.
  screenEnd = UiManager->EventPanelHide.Add(this, &ResultScreenModuleUi::OnUiPanelHide);
  UiManager->ShowPanel(m_currentResultScreenItem->m_panelReference.Key(), nullptr, Container);
}

void ResultScreenModuleUi::ShowResultScreen(const HideOperation& operation) {
  if (Args()->IsWin) return ShowResultPanel(operation);
  // After a defeat, a count of 0 brings the offer for a video, and a count of 2 the free restart.
  Args()->RestartsCount <= 0 ? ShowLosePanel(operation) : ShowRestartPanel(operation);
}

void ResultScreenModuleUi::OnStartModuleHide(const framework::HideModuleSignal& signal) {
  if (signal.ModuleName == m_currentResultScreenItem->m_moduleName) ShowNextScreen(signal.Operation);
}

void ResultScreenModuleUi::OnUiPanelHide(const std::string& panelId) {
  if (panelId == m_currentResultScreenItem->m_panelReference.Key()) ShowNextScreen();
}

void ResultScreenModuleUi::OnPanelStartHide(const framework::StartHidePanelSignal& signal) {
  if (signal.PanelId != UIPanels::ResultPanel) return;
  const auto operation = ShowNextScreen();
  // Null means that the next screen is a panel or that the queue has ended, so the hide may go on.
  if (!operation) return;
  // The panel stays up until the next module covers it.
  signal.Command->Cancel();
  // `screenEnd` waits for the module's hide by now, so this second hide of the panel does not
  // advance the queue.
  operation->Completed.Add(this, [this] { UiManager->HidePanel(UIPanels::ResultPanel); });
}

void ResultScreenModuleUi::OnLeftFromOutside() {
  // The game has moved on already: ending the queue now would send a replayed level back to the menu.
  screenEnd.Dispose();
  HideOwnModule();
}

void ResultScreenModuleUi::HideOwnModule() {
  // Both an emptied queue and an exit from outside lead here, so a module that is no longer shown
  // is left alone.
  if (GetModule().IsShowed().Value()) ModulesController->HideModule(ResultScreenModule::kName);
}

// The module's own panels

void ResultScreenModuleUi::ShowResultPanel(const HideOperation& operation) {
  screenEnd = m_signalBus->Subscribe(this, &ResultScreenModuleUi::OnPanelStartHide);
  ShowOwnPanel(UIPanels::ResultPanel, CreatePanelData(), operation);
}

void ResultScreenModuleUi::ShowLosePanel(const HideOperation& operation) {
  // With the setting off, a first defeat goes straight to the result panel. The restart panel does
  // not depend on it.
  if (!ResultScreenConfig->m_showLosePanelOnLose) return ShowResultPanel(operation);
  ShowOffer(UIPanels::LosePanel, std::make_shared<LosePanelData>(), operation);
}

void ResultScreenModuleUi::ShowRestartPanel(const HideOperation& operation) {
  ShowOffer(UIPanels::RestartPanel, std::make_shared<RestartPanelData>(), operation);
}

void ResultScreenModuleUi::ShowOffer(const char* panelId, std::shared_ptr<LosePanelData> data,
                                     const HideOperation& operation) {
  // An offer sets no `screenEnd`: the queue waits until a refusal brings up the result panel,
  // whose hide then moves it on. The operation is null because showing the offer has already used
  // it.
  data->EventReturnToMenu = {this, [this] { ShowResultPanel(nullptr); }};
  ShowOwnPanel(panelId, std::move(data), operation);
}

void ResultScreenModuleUi::ShowOwnPanel(const char* panelId, framework::PanelData data,
                                        const HideOperation& operation) {
  const engine::Callback<> shown{this, &ResultScreenModuleUi::OnShowPanel};
  if (operation) return operation->AndShowPanel(panelId, std::move(data), Container, shown);
  UiManager->ShowPanel(panelId, std::move(data), Container, shown);
}

// Runs for each of the module's own panels once it is shown, so a refused offer leads here twice:
// for the offer and for the result panel.
void ResultScreenModuleUi::OnShowPanel() {
  HideLoadingOperationFactory->Create()->Execute();
  GetModule().OnShowed();
}

}  // namespace flow
