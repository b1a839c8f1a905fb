#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {
class ParticleSystem;
class Rigidbody;
}  // namespace engine

/// The loose pieces that armour, shields and bullets break into.
namespace gameplay::Debris {

using Pieces = std::vector<engine::Ref<engine::Rigidbody>>;

/// Takes a body off what carries it and lets it fall, where it stops neither a touch nor a throw.
void CutLoose(engine::Rigidbody& piece);
/// Cuts the pieces loose and blows them away from `position`.
void Scatter(const Pieces& pieces, float force, engine::Vec3 position, float radius);
void Destroy(const Pieces& pieces);
/// Does nothing for null, or for an effect that is still playing.
void PlayBreakEffect(engine::ParticleSystem* effect, engine::Vec3 position);

}  // namespace gameplay::Debris
