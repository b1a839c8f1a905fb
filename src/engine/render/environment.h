#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace engine {

/// A setting's ambient light, rim light, fog and sky. Enabling one writes them to the `RenderSettings`; disabling the
/// one in force brings back the one that was enabled before it.
class Environment : public Component {
 public:
  void Describe(Fields& fields) override;
  int WakeOrder() const override { return kEngineOrder; }
  void OnFieldsChanged() override;

  void Apply() const;

  /// The light on surfaces that face up, and down.
  Color ambientSky{0.74f, 0.76f, 0.88f};
  Color ambientGround{0.74f, 0.68f, 0.66f};
  Color rimColor = kWhite;
  /// The sky's gradient, which is also the fog's colour.
  Color skyTop{0.36f, 0.68f, 1};
  Color skyHorizon{0.86f, 0.94f, 1};
  bool fog = true;
  /// In metres: where the fog begins, and how much further nothing but sky is left.
  float fogStart = 12;
  float fogLength = 60;
  float shadowDistance = 15;
  /// Shadows fade out over the last metres of their distance.
  float shadowFalloffLength = 4;
  /// The plain gradient if there is none.
  std::shared_ptr<Material> skybox;

 private:
  void OnEnable() override;
  void OnDisable() override;
  bool IsInForce() const;
};

}  // namespace engine
