/*
 * Tests the first touch against the user interface, and only in the frame in which it begins; a
 * held or moving finger gives false. The touch is checked first, so a missing event system is
 * logged only when a finger comes down.
 */
#include "gameplay/util/global_date.h"

#include "engine/core/log.h"
#include "engine/platform/input.h"
#include "engine/ui/event_system.h"

namespace gameplay {

bool GlobalDate::isMousePositionOverUI() {
  const auto touches = engine::Global<engine::Input>().Touches();
  if (touches.empty() || touches.front().phase != engine::TouchPhase::Began) return false;
  if (!engine::EventSystem::Current()) {
    engine::LogError("null EventSystem");
    return false;
  }
  return !engine::EventSystem::RaycastAll(touches.front().position).empty();
}

}  // namespace gameplay
