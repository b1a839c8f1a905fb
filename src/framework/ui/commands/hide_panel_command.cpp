#include "framework/ui/commands/hide_panel_command.h"

#include "framework/ui/panels/panel_layer.h"
#include "framework/ui/ui_manager.h"

namespace framework {

engine::Task UnloadPanelCommand::Start() {
  if (IsPanelInUse()) {
    // The panel has to go even if its own clean-up throws, or it would cover the game for good.
    engine::Guarded([this] { Panel->DeInitialize(); });
    PanelLayer* layer = UIManager->GetOrCreateLayer(Panel->GetPanelOrder());
    layer->RemovePanel(Panel);
    Panel->GetNode()->Destroy();
    UIManager->TryDestroyLayer(*layer);
  }
  co_return OnCompleted(true);
}

void HidePanelCommand::Inject(engine::Container& container) {
  PanelCommand::Inject(container);
  m_unloadPanelCommandFactory = container.Resolve<UnloadPanelCommand::Factory>();
}

engine::Task HidePanelCommand::Start() {
  if (IsPanelInUse()) engine::Guarded([this] { Panel->HidePanel(m_isInstanceAnim); });
  do {
    co_await engine::NextFrame();
  } while (IsPanelInUse() && Panel->State == UIPanel::PanelState::Hiding);

  // An earlier hide of the same panel may have finished the job.
  if (!IsPanelInUse()) co_return OnCompleted(true);
  OnCompleted(co_await Run(*m_unloadPanelCommandFactory->Create(Panel)));
}

}  // namespace framework
