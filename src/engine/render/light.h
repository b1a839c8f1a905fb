#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Parallel light along its node's +Z. Two shine at a time: the sun, which is the brightest of those that cast shadows
/// (or of all, if none does), and the brightest of the rest as a fill.
class Light : public Component {
 public:
  void Describe(Fields& fields) override;
  int WakeOrder() const override { return kEngineOrder; }

  Color color{1, 0.94f, 0.66f};
  /// It adds to the ambient light, and a sum above 1 burns colours out.
  float intensity = 0.35f;
  bool shadows = true;
  /// The share of its light that a shadow takes away.
  float shadowStrength = 1;
  /// Shines only for a camera that names it as its `light`.
  bool exclusive = false;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
