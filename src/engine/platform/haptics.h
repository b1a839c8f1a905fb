#pragma once

#include "engine/core/event.h"

namespace engine {

enum class HapticImpact { Light, Medium, Heavy };

/// Short pulses in the player's hand: `Global<Haptics>()`. Where there is no device nothing is felt.
class Haptics {
 public:
  void Play(HapticImpact impact);

  /// For the host: a strength from 0 to 1 and a length in milliseconds.
  Event<float, int> pulse;
};

}  // namespace engine
