/*
 * Keeps a list of enemies without duplicates and answers range queries by scanning the whole of
 * it. The results are lists of their own, so a caller may have enemies removed while it walks
 * through one.
 */
#include "gameplay/enemies/npc_container.h"

#include <algorithm>

#include "gameplay/enemies/hostile_npc.h"

namespace gameplay {

using namespace engine;

void NpcContainer::RegisterNpc(HostileNPC* npc) {
  if (std::ranges::find(npcs, npc, &Ref<HostileNPC>::Get) == npcs.end()) npcs.emplace_back(npc);
}

void NpcContainer::RemoveNpc(HostileNPC* npc) { std::erase(npcs, npc); }

NpcContainer::Npcs NpcContainer::GetNpcInRadius(Vec3 point, float radius) const {
  Npcs found;
  std::ranges::copy_if(npcs, std::back_inserter(found), [&](const Ref<HostileNPC>& npc) {
    return npc && npc->IsAlive() && LengthSquared(npc->Position() - point) <= radius * radius;
  });
  return found;
}

NpcContainer::Npcs NpcContainer::GetNpcsInRadius(const HostileNPC& currentNpc, float radius) const {
  Npcs found = GetNpcInRadius(currentNpc.Position(), radius);
  // The enemy at the centre is at distance 0 and, if alive, would find itself.
  std::erase(found, &currentNpc);
  return found;
}

}  // namespace gameplay
