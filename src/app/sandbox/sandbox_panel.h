#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Button;
}

namespace app {

class SandboxRunner;

/// The sandbox's one control: a button that throws every runner roughly towards this node.
class SandboxPanel : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  void OnWake() override;
  void Topple();

  engine::Ref<engine::Button> toppleButton;
  std::vector<engine::Ref<SandboxRunner>> runners;
  /// Degrees either way.
  float spread = 30;
  /// In metres a second.
  float sidewaysSpeed = 3;
  float upwardSpeed = 4;
};

}  // namespace app
