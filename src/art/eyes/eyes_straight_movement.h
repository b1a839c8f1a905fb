#pragma once

#include "art/eyes/base_eyes_movement.h"

namespace art {

/// Glides the focus point to the target, and holds it there.
class EyesStraightMovement : public BaseEyesMovement {
 public:
  void KillMovement() { movement.Stop(); }

 private:
  void OnStartMovement() override;
  void OnStop() override { KillMovement(); }

  engine::Routine movement;
};

}  // namespace art
