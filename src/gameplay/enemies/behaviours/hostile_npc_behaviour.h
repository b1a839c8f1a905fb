#pragma once

#include "gameplay/enemies/behaviours/base_npc_behaviour.h"

namespace gameplay {

/// Keeps an enemy at its post, walks it back there after a fall, and strikes a player who comes within reach.
class HostileNpcBehaviour final : public BaseNpcBehaviour {
 public:
  void Initialize() override;
  void ProcessNpcBehaviour(HostileNPC& npc);

 private:
  void GuardPost(HostileNPC& npc);
};

}  // namespace gameplay
