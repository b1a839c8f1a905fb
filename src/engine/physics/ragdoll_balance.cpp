/*
 * Passes the ragdoll's `stoodUp` on as its own event, and takes balance to mean the ragdoll's
 * Animated state.
 */
#include "engine/physics/ragdoll_balance.h"

#include "engine/physics/active_ragdoll.h"

namespace engine {

void RagdollBalance::OnWake() {
  ragdoll = GetNode()->GetInParents<ActiveRagdoll>();
  ragdoll->stoodUp.Add(this, [this] { onRegainBalance.Raise(); });
}

bool RagdollBalance::IsBalanced() const { return !ragdoll || ragdoll->GetState() == ActiveRagdoll::State::Animated; }

}  // namespace engine
