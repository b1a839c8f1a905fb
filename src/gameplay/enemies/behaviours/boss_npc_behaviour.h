#pragma once

#include "gameplay/enemies/behaviours/ranged_npc_behaviour.h"

namespace gameplay {

class BossNPC;

/// Makes a boss stand and fire, except while the player is right in front of it or the game is paused.
class BossNpcBehaviour final : public RangedNpcBehaviour {
 public:
  void ProcessNpcBehaviour(BossNPC& npc);
  /// Puts a bullet into its hand after `spawnDelay` real seconds, to fly when `totalDelay` is over.
  engine::Task ShootToPlayer(engine::Ref<BossNPC> npc, float totalDelay, float spawnDelay);
  void StopShooting(BossNPC& npc);

 private:
  void StandAndShoot(BossNPC& npc);
};

}  // namespace gameplay
