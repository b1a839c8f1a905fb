#pragma once

#include "gameplay/environment/throwable_damage_item.h"

namespace gameplay {

/// A box. Thrown, it bursts twice over on impact, so its pieces fly further than when it is merely hit.
class BoxEntity : public ThrowableDamageItem {
 public:
  void OnCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace gameplay
