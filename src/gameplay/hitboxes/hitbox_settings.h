#pragma once

#include "engine/assets/asset.h"
#include "engine/assets/fields.h"

namespace gameplay {

/// What all ragdoll hitboxes share.
class HitboxSettings final : public engine::Config {
 public:
  void Describe(engine::Fields& fields) override { fields("delayAfterHit", delayAfterHit); }

  /// For how many seconds a hitbox refuses hits after it has accepted one.
  float delayAfterHit = 0.2f;
};

}  // namespace gameplay
