#pragma once

#include "gameplay/environment/base_barrel_entity.h"

namespace gameplay {

/// A barrel that blows up however it breaks, and sets off others of its kind. The blast is a sphere swept without end
/// along the node's forward axis, so a template that wants a round blast points that axis at the sky.
class ExplosionBarrelEntity : public BaseBarrelEntity {
 public:
  void Describe(engine::Fields& fields) override;
  void OnCollisionEnter(const engine::Collision& collision) override;

 private:
  void Break() override;
  void Explode();

  float explosionRadius = 3;
};

}  // namespace gameplay
