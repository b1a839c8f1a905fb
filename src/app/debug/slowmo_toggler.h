#pragma once

#include "engine/scene/component.h"

namespace app {

/// For a switch in a test scene: runs the game at a quarter of its speed.
class SlowmoToggler final : public engine::Component {
 public:
  void Slowmo(bool slow) { engine::Time::SetScale(slow ? 0.25f : 1); }
};

}  // namespace app
