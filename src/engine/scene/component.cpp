/*
 * Passes enabling and destruction on to the World, and ties routines to the node's active state.
 */
#include "engine/scene/component.h"

#include "engine/core/global.h"
#include "engine/scene/internal/world.h"

namespace engine {

void Component::SetEnabled(bool value) { Global<World>().SetEnabled(*this, value); }

void Component::DestroyComponent() { Global<World>().DestroyLater(*this); }

void Component::DestroyComponentImmediate() { Global<World>().Destroy(*this); }

Routine Component::StartWhileActive(Task task) {
  if (!node->IsActive()) return {};
  Routine routine = Start(std::move(task));
  // The node may have been deactivated while the task was being started, so it is checked again.
  if (!node->IsActive()) routine.Stop();
  // Finished routines are dropped here, or the list would grow with each start.
  std::erase_if(whileActive, [](const Routine& other) { return !other.IsRunning(); });
  return whileActive.emplace_back(routine);
}

}  // namespace engine
