/*
 * Swaps the behaviour run each frame for the melee one; interruptions, burning and death still go
 * through the behaviour the base class resolves.
 */
#include "gameplay/enemies/hostile_melee_npc.h"

#include "engine/inject/container.h"
#include "gameplay/enemies/behaviours/hostile_melee_npc_behaviour.h"

namespace gameplay {

void HostileMeleeNPC::Inject(engine::Container& container) {
  HostileNPC::Inject(container);
  hostileMeleeNpcBehaviour = container.Resolve<HostileMeleeNpcBehaviour>();
}

void HostileMeleeNPC::ProcessBehaviour() { hostileMeleeNpcBehaviour->ProcessNpcBehaviour(*this); }

}  // namespace gameplay
