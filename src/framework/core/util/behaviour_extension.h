#pragma once

#include <utility>

#include "engine/core/task.h"

namespace framework::BehaviourExtension {

/// Stops the routine, if the handle holds one, and clears the handle.
inline void TryStopRoutine(engine::Routine& routine) { std::exchange(routine, {}).Stop(); }

inline engine::Task EndOfNextFrame() {
  co_await engine::NextFrame();
  co_await engine::EndOfFrame();
}

}  // namespace framework::BehaviourExtension
