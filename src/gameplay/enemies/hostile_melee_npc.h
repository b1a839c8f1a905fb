#pragma once

#include "gameplay/enemies/hostile_npc.h"

namespace gameplay {

class HostileMeleeNpcBehaviour;

/// An enemy that walks up to the player and strikes.
class HostileMeleeNPC : public HostileNPC {
 public:
  void Inject(engine::Container& container) override;

 private:
  void ProcessBehaviour() override;

  engine::Ref<HostileMeleeNpcBehaviour> hostileMeleeNpcBehaviour;
};

}  // namespace gameplay
