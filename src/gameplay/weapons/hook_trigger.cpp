/*
 * Turns trigger contacts into `OnTriggered` events for nodes that carry an `IHookedObject`, and
 * releases hooked objects among the node's direct children.
 */
#include "gameplay/weapons/hook_trigger.h"

#include "engine/physics/collider.h"
#include "engine/scene/node.h"

namespace gameplay {

void HookTrigger::OnTriggerEnter(engine::Collider& other) {
  const engine::Node& node = *other.GetNode();
  // Where the node has no `IHit` the event carries null.
  if (auto* hooked = node.Get<IHookedObject>()) OnTriggered.Raise(*hooked, node.Get<IHit>(), node.Position());
}

void HookTrigger::CheckAndUnhook() {
  for (const engine::Node* child : GetNode()->Children()) {
    if (auto* hooked = child->Get<IHookedObject>()) hooked->UnHooked();
  }
}

}  // namespace gameplay
