#pragma once

#include "gameplay/environment/throwable_damage_item.h"

namespace gameplay {

/// A plain barrel. It damages only what it is thrown into.
class BaseBarrelEntity : public ThrowableDamageItem {
 public:
  void OnCollisionEnter(const engine::Collision& collision) override;

 protected:
  bool BreaksOn(const engine::Collision& collision) const;
};

}  // namespace gameplay
