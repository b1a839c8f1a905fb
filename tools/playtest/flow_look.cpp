/*
 * Reports the state of the game's flow and the panels on show. It also gives the session the
 * function that names the panel round a node, which the list of buttons relies on.
 */
#include "engine/inject/context.h"
#include "engine/scene/scene.h"
#include "framework/game_core/states/base_game_state.h"
#include "framework/ui/ui_manager.h"
#include "playtest/features.h"
#include "playtest/session.h"

namespace playtest {
namespace {

// Empty until the flow exists and has a state. Start-up of a lone level waits for this to change.
Json StateName() {
  const auto flow = engine::ProjectContext::Instance().GetContainer().TryResolve<framework::IGameState>();
  const framework::BaseGameState* state = flow ? flow->CurrentState() : nullptr;
  return state ? state->ClassName() : "";
}

std::string NameOf(const framework::UIPanel* panel) {
  // No panel, or one without an id, gives an empty name. An id that has no known name stands for
  // itself.
  if (!panel || panel->PanelId.empty()) return "";
  return std::string(framework::UIManager::GetPanelNameById(panel->PanelId).value_or(panel->PanelId));
}

Json ShownPanels() {
  Json names = Json::array();
  // Looked for rather than resolved, which would make the manager.
  for (const auto* manager : engine::Scenes::Persistent().GetAll<framework::UIManager>()) {
    for (const framework::UIPanel* panel : manager->Panels()) {
      // The list may hold null entries, and panels in other states are left out.
      if (panel && panel->State == framework::UIPanel::PanelState::Show) names.push_back(NameOf(panel));
    }
  }
  return names;
}

}  // namespace

void AddFlowLook(Session& session) {
  session.AddLookField("state", StateName);
  session.AddLookField("panels", ShownPanels);
  session.panelOf = [](const engine::Node& node) { return NameOf(node.GetInParents<framework::UIPanel>()); };
}

}  // namespace playtest
