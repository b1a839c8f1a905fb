/*
 * Raises the folding cover, tells callers when the panel manager reports it shown, and lowers it
 * again after a delay. Callers that arrive while the panel is still appearing share one
 * subscription and one queue, both cleared by the same panel event. Each new request first kills
 * the pending hide, so the latest one wins.
 */
#include "event/states/folding_panel_controller.h"

#include <string>
#include <utility>

#include "engine/core/event.h"
#include "engine/inject/container.h"
#include "engine/tween/tweens.h"
#include "framework/ui/ui_manager.h"
#include "gameplay/util/ui_panels.h"

namespace event {

namespace UIPanels = gameplay::UIPanels;

void FoldingPanelController::Inject(engine::Container& container) {
  uiManager = container.Resolve<framework::UIManager>();
}

void FoldingPanelController::FoldIn(engine::Callback<> covered) {
  engine::tween::KillAll(this);
  if (uiManager->IsShow(UIPanels::FoldingPanel)) return covered();
  if (waiting.empty()) uiManager->EventPanelShow.Add(this, &FoldingPanelController::OnPanelShown);
  waiting.push_back(std::move(covered));
  uiManager->ShowPanel(UIPanels::FoldingPanel);
}

void FoldingPanelController::OnPanelShown(const std::string& panelId) {
  if (panelId != UIPanels::FoldingPanel) return;
  uiManager->EventPanelShow.Remove(this, &FoldingPanelController::OnPanelShown);
  // The queue is emptied before the callbacks run, so one that calls FoldIn again cannot change
  // the list being walked.
  for (const engine::Callback<>& covered : std::exchange(waiting, {})) covered();
}

void FoldingPanelController::HideFoldingPanel(float delay) {
  engine::tween::KillAll(this);
  const auto hide = [this] {
    if (uiManager->IsShow(UIPanels::FoldingPanel)) uiManager->HidePanel(UIPanels::FoldingPanel);
  };
  engine::tween::After(this, delay, hide).Unscaled().Tagged(this);
}

}  // namespace event
