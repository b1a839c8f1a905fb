/*
 * Puts a frame between the request and its work, which leaves time to cancel, and lets one command
 * await another through a future.
 */
#include "framework/ui/commands/panel_command.h"

#include "engine/inject/container.h"
#include "framework/ui/ui_manager.h"

namespace framework {

// The id is copied so that it outlasts the panel, which must not be null here.
PanelCommand::PanelCommand(UIPanel* panel) : Panel(panel), PanelId(panel->PanelId) {}

void PanelCommand::Inject(engine::Container& container) { UIManager = container.Resolve<framework::UIManager>(); }

engine::Task PanelCommand::StartNextFrame() {
  co_await engine::NextFrame();
  // A command that is executed twice still does its work once.
  if (Canceled || std::exchange(m_started, true)) co_return;
  m_working = true;
  co_await Start();
  m_working = false;
  Release();
}

void PanelCommand::Cancel() {
  Canceled = true;
  OnCompleted(false);
  // The work is still under way, so the command stays alive until `StartNextFrame` releases it.
  if (m_working) KeepAlive();
}

engine::Future<bool> PanelCommand::Run(AbstractCommand& step) {
  engine::Future<bool> result;
  step.Then({this, [result](bool succeeded) { result.Complete(succeeded); }});
  step.Execute();
  return result;
}

bool PanelCommand::IsPanelInUse() const { return Panel && Panel->CurrentSubscriptionStage != SubscriptionStage::None; }

}  // namespace framework
