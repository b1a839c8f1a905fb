#pragma once

#include "engine/inject/container.h"
#include "framework/ui/commands/panel_command.h"
#include "framework/ui/panels/ui_panel_data.h"

namespace engine {
class Camera;
}

namespace framework {

class AssetsProvider;
class PanelLayer;

/// Everything that is needed to make and show a panel.
struct PanelRequest {
  std::string panelId;
  engine::Ref<engine::Camera> uiCamera;
  PanelData data;
  /// Injects the panel.
  engine::Ref<engine::Container> container;
  bool isInstanceAnim = false;
};

/// Loads a panel's template, makes the panel on its layer and completes when its show animation has ended. Cancelled
/// after the panel was made, it destroys the panel without an animation.
class ShowPanelCommand final : public PanelCommand {
 public:
  using Factory = engine::Factory<ShowPanelCommand, PanelRequest>;

  explicit ShowPanelCommand(PanelRequest request) : PanelCommand(request.panelId), m_request(std::move(request)) {}
  void Inject(engine::Container& container) override;

  /// The template has loaded and the panel is about to be made.
  engine::Event<> PanelLoadedEvent;
  bool PanelLoaded = false;

 private:
  engine::Task Start() override;
  void MakePanel(const UIPanel& prototype);
  void DiscardPanel();

  PanelRequest m_request;
  engine::Ref<PanelLayer> m_panelLayer;
  engine::Ref<AssetsProvider> m_assetsProvider;
};

/// Only loads a panel's template, so that a later show finds it ready.
class LoadPanelCommand final : public PanelCommand {
 public:
  using Factory = engine::Factory<LoadPanelCommand, std::string>;

  explicit LoadPanelCommand(std::string panelId) : PanelCommand(std::move(panelId)) {}
  void Inject(engine::Container& container) override;

 private:
  engine::Task Start() override;

  engine::Ref<AssetsProvider> m_assetsProvider;
};

}  // namespace framework
