#pragma once

#include "engine/inject/container.h"
#include "framework/ui/commands/panel_command.h"

namespace framework {

/// Destroys a panel without an animation, and its layer if that leaves it empty.
class UnloadPanelCommand final : public PanelCommand {
 public:
  using Factory = engine::Factory<UnloadPanelCommand, UIPanel*>;

  explicit UnloadPanelCommand(UIPanel* panel) : PanelCommand(panel) {}

 private:
  engine::Task Start() override;
};

/// Plays a panel's hide animation and then unloads it.
class HidePanelCommand final : public PanelCommand {
 public:
  using Factory = engine::Factory<HidePanelCommand, UIPanel*, bool>;

  HidePanelCommand(UIPanel* panel, bool isInstanceAnim) : PanelCommand(panel), m_isInstanceAnim(isInstanceAnim) {}
  void Inject(engine::Container& container) override;

 private:
  engine::Task Start() override;

  bool m_isInstanceAnim;
  engine::Ref<UnloadPanelCommand::Factory> m_unloadPanelCommandFactory;
};

}  // namespace framework
