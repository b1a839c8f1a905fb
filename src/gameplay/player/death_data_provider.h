#pragma once

#include "engine/core/global.h"

namespace gameplay {

enum class DeathType { Overheat, NPC };

/// The cause of the player's last death, for the defeat screens. Set it before firing `PlayerDeathSignal`.
class DeathDataProvider {
 public:
  static gameplay::DeathType DeathType() { return engine::Global<DeathDataProvider>().cause; }
  static void SetDeathType(gameplay::DeathType type) { engine::Global<DeathDataProvider>().cause = type; }

 private:
  gameplay::DeathType cause = gameplay::DeathType::Overheat;
};

}  // namespace gameplay
