#pragma once

#include "art/eyes/base_eyes_movement.h"

namespace art {

/// Starts and stops one movement, for a button or a tool to try it out.
class EyesMovementTest : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override {
    fields("handler", handler);
    fields("movement", movement);
    fields("target", target);
  }

  void StartMovement() {
    movement->SetTarget(target);
    movement->StartMovement();
  }
  void StopMovement() { movement->StopMovement(); }

 private:
  void OnWake() override { movement->Init(handler); }

  engine::Ref<EyesHandler> handler;
  engine::Ref<BaseEyesMovement> movement;
  engine::Vec3 target;
};

}  // namespace art
