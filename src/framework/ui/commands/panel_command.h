#pragma once

#include <string>

#include "engine/core/future.h"
#include "engine/core/ref.h"
#include "framework/core/commands/abstract_command.h"

namespace framework {

class UIManager;
class UIPanel;

/// One request to the `UIManager`. Its work starts on the frame after `Execute`.
class PanelCommand : public AbstractCommand {
 public:
  void Inject(engine::Container& container) override;

  /// Completes with false at once. A command that has not started never will; one that has goes on, and completes a
  /// second time.
  void Cancel();

  engine::Ref<UIPanel> Panel;
  std::string PanelId;
  bool Canceled = false;

 protected:
  explicit PanelCommand(std::string panelId) : PanelId(std::move(panelId)) {}
  explicit PanelCommand(UIPanel* panel);

  /// The command's own work.
  virtual engine::Task Start() = 0;
  /// Executes another command, to be awaited.
  engine::Future<bool> Run(AbstractCommand& step);
  /// False once another command has unloaded the panel.
  bool IsPanelInUse() const;

  engine::Ref<framework::UIManager> UIManager;

 private:
  void OnExecute() override { Object::Start(StartNextFrame()); }
  engine::Task StartNextFrame();

  bool m_started = false;
  bool m_working = false;
};

}  // namespace framework
