/*
 * Shows, updates, swaps and hides panels by id through command objects. A command usually gets a
 * `Completed` handler and then goes through `Issue`, which lists it as in progress and executes
 * it. The handlers move panels in and out of `m_panels`, the registry that lookups and the frame
 * tick use, so a new panel cannot be found by its id until its show or change has completed.
 * Layers are kept separately in `m_layers`, one for each drawing order.
 */
#include "framework/ui/ui_manager.h"

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "framework/ui/commands/change_panel_command.h"
#include "framework/ui/commands/update_panel_command.h"
#include "framework/ui/panel_id_tables.h"
#include "framework/ui/panel_signals.h"
#include "framework/ui/panels/panel_layer.h"

namespace framework {

void UIManager::Describe(engine::Fields& fields) {
  fields("m_uiCamera", UiCamera);
  fields("m_startPanels", m_startPanels);
  fields("m_layersRoot", m_layersRoot);
  fields("m_panelLayerTemplate", m_panelLayerTemplate);
}

void UIManager::Inject(engine::Container& container) {
  Container = &container;
  m_signalBus = container.Resolve<engine::SignalBus>();
  m_loadPanelCommandFactory = container.Resolve<LoadPanelCommand::Factory>();
  m_showPanelCommandFactory = container.Resolve<ShowPanelCommand::Factory>();
  m_hidePanelCommandFactory = container.Resolve<HidePanelCommand::Factory>();
  m_unloadPanelCommandFactory = container.Resolve<UnloadPanelCommand::Factory>();
  m_changePanelCommandFactory = container.Resolve<ChangePanelCommand::Factory>();
  m_updatePanelCommandFactory = container.Resolve<UpdatePanelCommand::Factory>();
}

void UIManager::OnStart() {
  for (const std::string& id : m_startPanels) ShowPanel(id);
}

void UIManager::OnFrame() {
  // The registry changes only when a command completes, which a tick cannot bring about.
  for (UIPanel* panel : m_panels) {
    if (panel) engine::Guarded([panel] { panel->Tick(); });
  }
}

void UIManager::OnDestroy() {
  // The panels go with this node, so there is no later frame to unload them on. When the whole game is being torn
  // down, the services that they would tidy up may be gone already.
  if (!engine::Engine::IsRunning()) return;
  // The registry is emptied first, so a panel that looks up another by id while it is being taken
  // down finds none.
  for (UIPanel* panel : std::exchange(m_panels, {})) {
    if (panel) panel->DeInitialize();
  }
}

// Requests

std::shared_ptr<PanelCommand> UIManager::ShowPanel(std::string_view panelGuid, PanelData data,
                                                   engine::Container* container, engine::Callback<> showAction,
                                                   bool showInstance) {
  // Only a panel whose show animation has ended takes the new data this way; one in `Showing` or
  // `Hiding` does not count as shown.
  if (IsShow(panelGuid)) return Issue(m_updatePanelCommandFactory->Create(TryGetPanel(panelGuid), std::move(data)));
  // A repeated request gets the running command back; its own data, container and `showAction` are
  // not used.
  if (auto running = FindShowInProgress(panelGuid)) return running;

  const auto show = m_showPanelCommandFactory->Create(MakeRequest(panelGuid, std::move(data), container, showInstance));
  // Added before `Issue`, or a completion during `Execute` would go unheard. The handler holds the
  // command by reference because the command owns the handler; a shared pointer would form a
  // cycle.
  show->Completed.Add(this, [this, &command = *show, showAction](ICommand&, bool shown) {
    if (!shown) return;
    Register(command.Panel);
    showAction();
    EventPanelShow.Raise(command.PanelId);
  });
  Issue(show);
  m_signalBus->Fire(StartShowPanelSignal{show->PanelId});
  return show;
}

void UIManager::HidePanel(std::string_view panelGuid, engine::Callback<> hideAction, bool hideInstance) {
  // A show in progress has not registered its panel yet, so there may be nothing left to hide
  // after this; `hideAction` is then not called.
  CancelShow(panelGuid);
  UIPanel* panel = TryGetPanel(panelGuid);
  if (!panel) return;

  const auto hide = m_hidePanelCommandFactory->Create(panel, hideInstance);
  hide->Completed.Add(this, [this, &command = *hide, hideAction](ICommand&, bool hidden) {
    if (!hidden) return;
    Unregister(command.Panel);
    hideAction();
    EventPanelHide.Raise(command.PanelId);
  });
  Issue(hide);
  // The local pointer keeps the command valid here even if it has completed and left the list.
  m_signalBus->Fire(StartHidePanelSignal{hide->PanelId, hide});
}

void UIManager::CancelShow(std::string_view panelGuid) {
  if (const auto show = FindShowInProgress(panelGuid)) show->Cancel();
}

void UIManager::UpdatePanel(std::string_view panelGuid, PanelData data) {
  if (UIPanel* panel = TryGetPanel(panelGuid)) Issue(m_updatePanelCommandFactory->Create(panel, std::move(data)));
}

void UIManager::ChangePanel(std::string_view hidingPanelGuid, std::string_view showingPanelGuid, PanelData data,
                            engine::Container* container, engine::Callback<> changeAction, bool changeInstance) {
  UIPanel* hiding = TryGetPanel(hidingPanelGuid);
  if (!hiding) return;

  const auto change = m_changePanelCommandFactory->Create(
      hiding, MakeRequest(showingPanelGuid, std::move(data), container, changeInstance));
  change->Completed.Add(this, [this, &command = *change, changeAction](ICommand&, bool changed) {
    // The new panel goes in before the callback and the old one comes out after it, so
    // `changeAction` can find both if their ids differ. With equal ids, `Register` already drops
    // the old one here.
    if (changed) Register(command.ShownPanel);
    changeAction();
    // After a failed change the old panel is still on screen, and has to stay within reach.
    if (changed) Unregister(command.Panel);
    EventPanelChange.Raise(command.PanelId);
  });
  Issue(change);
}

void UIManager::UnloadPanel(std::string_view panelGuid) {
  UIPanel* panel = TryGetPanel(panelGuid);
  if (!panel) return;

  const auto unload = m_unloadPanelCommandFactory->Create(panel);
  // Ignores the result: however the command ends, the panel leaves the registry.
  unload->Completed.Add(this, [this, &command = *unload] { Unregister(command.Panel); });
  Issue(unload);
}

void UIManager::LoadPanel(std::string_view panelGuid, engine::Callback<bool> onLoadAction) {
  const auto load = m_loadPanelCommandFactory->Create(std::string(panelGuid));
  load->Then(std::move(onLoadAction));
  load->Execute();
}

PanelRequest UIManager::MakeRequest(std::string_view panelGuid, PanelData data, engine::Container* container,
                                    bool instant) const {
  // The caller's container comes first, then `DefaultContainer`, then the manager's own.
  if (!container) container = DefaultContainer ? DefaultContainer : Container;
  return {std::string(panelGuid), UiCamera, std::move(data), container, instant};
}

std::shared_ptr<PanelCommand> UIManager::Issue(std::shared_ptr<PanelCommand> command) {
  // Listed before it runs: a command that completed inside `Execute` would otherwise be added
  // afterwards and stay in the list.
  RegisterCommand(command);
  command->Execute();
  return command;
}

void UIManager::RegisterCommand(std::shared_ptr<PanelCommand> command) {
  command->Completed.Add(this, [this, finished = command.get()] {
    std::erase_if(m_commandsInProgress, [finished](const auto& running) { return running.get() == finished; });
  });
  m_commandsInProgress.push_back(std::move(command));
}

std::shared_ptr<PanelCommand> UIManager::FindShowInProgress(std::string_view panelGuid) const {
  const auto found = std::ranges::find_if(m_commandsInProgress, [panelGuid](const auto& command) {
    // Other kinds of command carry a panel's id too, so the type has to match as well.
    return command->PanelId == panelGuid && dynamic_cast<const ShowPanelCommand*>(command.get());
  });
  return found == m_commandsInProgress.end() ? nullptr : *found;
}

// The registry

void UIManager::Register(UIPanel* panel) {
  // Keeps at most one panel per id: the newest replaces the earlier one, and registering the same
  // panel twice leaves one entry. If the id is new, `Unregister` gets null and only sweeps out
  // dead references.
  Unregister(TryGetPanel(panel->PanelId));
  m_panels.emplace_back(panel);
}

void UIManager::Unregister(const UIPanel* panel) {
  std::erase_if(m_panels, [panel](const engine::Ref<UIPanel>& held) { return !held || held.Get() == panel; });
}

bool UIManager::IsShow(std::string_view panelGuid) const {
  const UIPanel* panel = TryGetPanel(panelGuid);
  return panel && panel->State == UIPanel::PanelState::Show;
}

UIPanel* UIManager::TryGetPanel(std::string_view panelGuid) const {
  for (UIPanel* panel : m_panels) {
    if (panel && panel->PanelId == panelGuid) return panel;
  }
  return nullptr;
}

std::optional<std::string_view> UIManager::GetPanelNameById(std::string_view panelId) {
  for (const auto& table : engine::Global<AssetPathProviderAttribute>().tables) {
    // The first table marked wins if two contain the id. The name returned is a view into that
    // table.
    const auto found = std::ranges::find(table, panelId, &NamedPanelId::id);
    if (found != table.end()) return found->name;
  }
  engine::LogError("Not found PanelName by PanelId {}", panelId);
  return std::nullopt;
}

// Layers

PanelLayer* UIManager::GetOrCreateLayer(int order) {
  engine::Ref<PanelLayer>& layer = m_layers[order];
  if (!layer) {
    layer = Container->Instantiate(*m_panelLayerTemplate, m_layersRoot);
    layer->Canvas->camera = UiCamera;
    layer->SetLayer(order);
  }
  return layer;
}

void UIManager::TryDestroyLayer(PanelLayer& layer) {
  if (layer.HasPanel()) return;
  // The order is read from the layer's canvas, so the entry has to go before the node is
  // destroyed.
  m_layers.erase(layer.LayerOrder());
  layer.GetNode()->Destroy();
}

}  // namespace framework
