/*
 * Reads the physics settings and rejects a solver without iterations or an unknown layer name,
 * which Simulation would otherwise use as an index into its layer matrix.
 */
#include "engine/physics/physics_settings.h"

#include "engine/assets/json.h"

namespace engine {

void PhysicsSettings::Describe(Fields& fields) {
  fields("gravity", gravity);
  fields("solverIterations", solverIterations);
  fields("ignoredLayers", ignoredLayers);
}

void PhysicsSettings::OnContentRead() {
  if (solverIterations < 1) throw ContentError("solverIterations must be at least 1");
  for (const auto& [name, ignored] : ignoredLayers) {
    if (LayerByName(name) < 0) throw ContentError(fmt::format("there is no layer \"{}\"", name));
  }
}

}  // namespace engine
