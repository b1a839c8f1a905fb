#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/template.h"
#include "framework/ui/panels/ui_panel.h"

namespace engine {
template <class T, class... Args>
class Factory;
}

namespace framework {

class ChangePanelCommand;
class HidePanelCommand;
class LoadPanelCommand;
class PanelCommand;
class PanelLayer;
class ShowPanelCommand;
class UnloadPanelCommand;
class UpdatePanelCommand;
struct PanelRequest;

/// Shows, hides, updates and finds panels by the catalogue ids of their templates. Every request returns at once and is
/// carried out over the following frames, so a panel is not there yet when `ShowPanel` returns.
///
/// A panel is registered from the end of its show animation until it has been hidden and destroyed.
class UIManager final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void Inject(engine::Container& container) override;

  /// Makes the panel, injected from `container` or else the default one, and calls `showAction` once it is shown.
  /// A panel that is shown already only gets the data; for one that is on its way, this request is dropped.
  std::shared_ptr<PanelCommand> ShowPanel(std::string_view panelGuid, PanelData data = nullptr,
                                          engine::Container* container = nullptr, engine::Callback<> showAction = {},
                                          bool showInstance = false);
  /// Cancels a show that is on its way. `hideAction` is called only if a registered panel has been hidden.
  void HidePanel(std::string_view panelGuid, engine::Callback<> hideAction = {}, bool hideInstance = false);
  /// Takes back a show that has not completed, and leaves alone an earlier panel of that id.
  void CancelShow(std::string_view panelGuid);
  // These three do nothing unless the (first) id is registered.
  void UpdatePanel(std::string_view panelGuid, PanelData data);
  void ChangePanel(std::string_view hidingPanelGuid, std::string_view showingPanelGuid, PanelData data,
                   engine::Container* container = nullptr, engine::Callback<> changeAction = {},
                   bool changeInstance = false);
  void UnloadPanel(std::string_view panelGuid);
  /// Only loads the template.
  void LoadPanel(std::string_view panelGuid, engine::Callback<bool> onLoadAction = {});

  /// False for a panel that is still showing or already hiding.
  bool IsShow(std::string_view panelGuid) const;

  /// The registered panel, or null.
  UIPanel* TryGetPanel(std::string_view panelGuid) const;
  /// `T` is a class or an interface.
  template <class T>
  T* TryGetPanel(std::string_view panelGuid) const {
    return dynamic_cast<T*>(TryGetPanel(panelGuid));
  }
  template <class T>
  T* TryGetPanel() const {
    for (UIPanel* panel : m_panels) {
      if (T* found = dynamic_cast<T*>(panel)) return found;
    }
    return nullptr;
  }
  /// The registered panels, the earliest first.
  const std::vector<engine::Ref<UIPanel>>& Panels() const { return m_panels; }

  /// The first name that a table gives the id (see `AssetPathProviderAttribute`). An unknown id is logged.
  static std::optional<std::string_view> GetPanelNameById(std::string_view panelId);

  // For the panel commands.
  PanelLayer* GetOrCreateLayer(int order);
  void TryDestroyLayer(PanelLayer& layer);

  // Each carries the panel's id; for a change, that of the panel that was left.
  engine::Event<const std::string&> EventPanelShow;
  engine::Event<const std::string&> EventPanelChange;
  engine::Event<const std::string&> EventPanelHide;

  engine::Ref<engine::Camera> UiCamera;
  /// Injects the panels whose request names no container. While it is empty, the manager's own does.
  engine::Ref<engine::Container> DefaultContainer;

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override;

  PanelRequest MakeRequest(std::string_view panelGuid, PanelData data, engine::Container* container,
                           bool instant) const;
  std::shared_ptr<PanelCommand> FindShowInProgress(std::string_view panelGuid) const;
  std::shared_ptr<PanelCommand> Issue(std::shared_ptr<PanelCommand> command);
  void RegisterCommand(std::shared_ptr<PanelCommand> command);
  void Register(UIPanel* panel);
  void Unregister(const UIPanel* panel);

  std::vector<std::string> m_startPanels;
  engine::Ref<engine::Node> m_layersRoot;
  engine::TemplateOf<PanelLayer> m_panelLayerTemplate;

  std::map<int, engine::Ref<PanelLayer>> m_layers;
  /// At most one for each id.
  std::vector<engine::Ref<UIPanel>> m_panels;
  std::vector<std::shared_ptr<PanelCommand>> m_commandsInProgress;

  engine::Ref<engine::Container> Container;
  engine::Ref<engine::SignalBus> m_signalBus;
  engine::Ref<engine::Factory<LoadPanelCommand, std::string>> m_loadPanelCommandFactory;
  engine::Ref<engine::Factory<ShowPanelCommand, PanelRequest>> m_showPanelCommandFactory;
  engine::Ref<engine::Factory<HidePanelCommand, UIPanel*, bool>> m_hidePanelCommandFactory;
  engine::Ref<engine::Factory<UnloadPanelCommand, UIPanel*>> m_unloadPanelCommandFactory;
  engine::Ref<engine::Factory<ChangePanelCommand, UIPanel*, PanelRequest>> m_changePanelCommandFactory;
  engine::Ref<engine::Factory<UpdatePanelCommand, UIPanel*, PanelData>> m_updatePanelCommandFactory;
};

}  // namespace framework
