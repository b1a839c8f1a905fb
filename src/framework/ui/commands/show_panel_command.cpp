/*
 * Loads a template by the panel's id, makes the panel on the layer that its prototype names, and
 * then checks its state each frame until it is shown. Failure, cancellation or loss of the panel
 * after that point leads to one shared clean-up. Loading alone runs the same check for a panel on
 * the template's top node.
 */
#include "framework/ui/commands/show_panel_command.h"

#include "engine/tween/tweens.h"
#include "framework/assets/assets_provider.h"
#include "framework/ui/panels/panel_layer.h"
#include "framework/ui/ui_manager.h"

namespace framework {
namespace {

const UIPanel* PanelOf(const std::shared_ptr<engine::Template>& source) {
  if (!source) return nullptr;
  const UIPanel* prototype = source->Prototype().Get<UIPanel>();
  if (!prototype) engine::LogError("The template {} has no panel on its top node", source->assetKey);
  return prototype;
}

}  // namespace

void ShowPanelCommand::Inject(engine::Container& container) {
  PanelCommand::Inject(container);
  m_assetsProvider = container.Resolve<AssetsProvider>();
}

engine::Task ShowPanelCommand::Start() {
  const auto source = co_await m_assetsProvider->LoadByGuid<engine::Template>(PanelId);
  const UIPanel* prototype = PanelOf(source);
  // The container is gone when the module that asked for the panel has been unloaded meanwhile.
  if (!prototype || !m_request.container) co_return OnCompleted(false);
  // `Cancel` has already completed the command with false, and there is no panel yet to clean up.
  if (Canceled) co_return;

  // Listeners hear of the load before the new panel exists; `ChangePanelCommand` starts hiding the
  // old one here.
  PanelLoadedEvent.Raise();
  PanelLoaded = true;
  // If making the panel throws, the loop is skipped and whatever was made is discarded below.
  const bool made = engine::Guarded([&] { MakePanel(*prototype); });
  while (made) {
    co_await engine::NextFrame();
    // The panel can also be destroyed from outside while its animation plays.
    if (Canceled || !Panel) break;
    if (Panel->State == UIPanel::PanelState::Show) co_return OnCompleted(true);
  }
  DiscardPanel();
  OnCompleted(false);
}

void ShowPanelCommand::MakePanel(const UIPanel& prototype) {
  m_panelLayer = UIManager->GetOrCreateLayer(prototype.GetPanelOrder());
  // `Panel` is set before the steps that may throw, so that `DiscardPanel` can find a half-made
  // panel.
  Panel = m_request.container->Instantiate(prototype, m_panelLayer->GetNode());
  m_panelLayer->AddPanel(Panel);
  Panel->PanelId = PanelId;
  Panel->Canvas = m_panelLayer->Canvas;
  Panel->CanvasScaler = m_panelLayer->CanvasScaler;
  Panel->UiCamera = m_request.uiCamera;
  // The id, canvas and camera are filled in first, so the panel can use them while it initializes.
  Panel->Initialize(m_request.data);
  Panel->ShowPanel(m_request.isInstanceAnim);
}

void ShowPanelCommand::DiscardPanel() {
  if (!Panel) return;
  m_panelLayer->RemovePanel(Panel);
  engine::tween::KillAll(Panel->GetNode());
  Panel->FreeSubscribers(SubscriptionStage::Show);
  // An exception from the panel's own clean-up must not keep its node from being destroyed.
  engine::Guarded([this] { Panel->DeInitialize(); });
  Panel->GetNode()->Destroy();
}

void LoadPanelCommand::Inject(engine::Container& container) {
  PanelCommand::Inject(container);
  m_assetsProvider = container.Resolve<AssetsProvider>();
}

engine::Task LoadPanelCommand::Start() {
  const auto source = co_await m_assetsProvider->LoadByGuid<engine::Template>(PanelId);
  OnCompleted(PanelOf(source) && !Canceled);
}

}  // namespace framework
