/*
 * Holds an arena's scene references and passes start, stop and revive on to its step controller.
 * The standing point and the step controller are filled in through Describe, and both must be set
 * before the level starts.
 */
#include "event/waves/event_level_view.h"

#include "engine/core/global.h"
#include "engine/render/debug_lines.h"
#include "event/waves/step_controller.h"

namespace event {

void EventLevelView::Describe(engine::Fields& fields) {
  fields("startPlayerPoint", startPlayerPoint);
  fields("lookAtPointOffset", lookAtPointOffset);
  fields("stepController", stepController);
}

void EventLevelView::StartLevel() { stepController->Run(); }

void EventLevelView::StopLevel() { stepController->Stop(); }

void EventLevelView::Revive() { stepController->Revive(); }

engine::Vec3 EventLevelView::StartPlayerPoint() const { return startPlayerPoint->Position(); }

StepController& EventLevelView::StepController() const { return *stepController; }

void EventLevelView::DrawGizmos() {
  // Gizmos may be drawn while the point is still unset, and both StartPlayerPoint and
  // PlayerLookAtPoint dereference it.
  if (!startPlayerPoint) return;
  constexpr engine::Vec3 kCube{0.5f};
  const engine::Color yellow{1, 1, 0, 1};
  const engine::Color magenta{1, 0, 1, 1};
  auto& lines = engine::Global<engine::DebugLines>();
  lines.AddWireBox(GetNode()->Position(), kCube, yellow);
  lines.AddLine(StartPlayerPoint(), PlayerLookAtPoint(), magenta);
  lines.AddWireBox(PlayerLookAtPoint(), kCube, magenta);
}

}  // namespace event
