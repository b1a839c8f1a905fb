#pragma once

#include <map>
#include <string>

#include "engine/assets/asset.h"
#include "engine/assets/fields.h"

namespace engine {

/// content/configs/physics.json.
class PhysicsSettings : public Config {
 public:
  void Describe(Fields& fields) override;
  void OnContentRead() override;

  Vec3 gravity{0, -9.81f, 0};
  int solverIterations = 10;
  /// The layer matrix: for a layer's name, the layers that it passes through. Each pair needs listing only once.
  std::map<std::string, LayerMask> ignoredLayers;
};

}  // namespace engine
