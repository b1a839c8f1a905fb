#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Cuts what is below its node to the node's rectangle, for drawing and for touches. It costs no draw call.
class RectMask : public Component {};

/// Cuts what is below its node to the shape of the node's graphic: its fill and its sprite's alpha. Of masks inside
/// one another, only the innermost one's sprite counts.
class Mask : public Component {
 public:
  void Describe(Fields& fields) override {
    fields("showGraphic", showGraphic);
    fields("inverted", inverted);
  }

  bool showGraphic = false;
  /// Cuts a hole of that shape instead.
  bool inverted = false;
};

}  // namespace engine
