#pragma once

#include <utility>

#include "engine/core/task.h"

namespace framework::BehaviourExtension {

/// Stops the routine, if the handle holds one, and clears the handle.
inline void TryStopRoutine(engine::Routine& routine) { std::exchange(routine, {}).Stop(); }

}  // namespace framework::BehaviourExtension
