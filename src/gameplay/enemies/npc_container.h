#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace gameplay {

class HostileNPC;

/// The enemies of the loaded level, in the order in which they woke. Its queries give the living ones, and count the
/// edge of the radius as inside.
class NpcContainer final : public engine::Object {
 public:
  using Npcs = std::vector<engine::Ref<HostileNPC>>;

  void RegisterNpc(HostileNPC* npc);
  void RemoveNpc(HostileNPC* npc);

  Npcs GetNpcInRadius(engine::Vec3 point, float radius) const;
  /// Those around an enemy, which may be dead, without that one.
  Npcs GetNpcsInRadius(const HostileNPC& currentNpc, float radius) const;

 private:
  Npcs npcs;
};

}  // namespace gameplay
