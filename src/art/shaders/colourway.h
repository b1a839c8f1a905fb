#pragma once

#include <map>
#include <string>

#include "engine/scene/component.h"

namespace art {

/// Paints a scene when it wakes, so that one set of rooms serves levels of many colours. It leaves the materials
/// alone, which keeps the renderers in their batches. What is added to the scene later stays as it is.
class Colourway : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  void OnWake() override;

  /// The tint for the mesh renderers on nodes of each name.
  std::map<std::string, engine::Color> coats;
};

}  // namespace art
