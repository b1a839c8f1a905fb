#pragma once

#include "engine/assets/fields.h"

namespace art {

/// The timing of eye movements. Durations are seconds; curves run from 0 to 1 on both axes.
struct EyesMovementSettings : engine::Config {
  void Describe(engine::Fields& fields) override {
    fields("startDuration", startDuration);
    fields("startCurve", startCurve);
    fields("movementDuration", movementDuration);
    fields("movementCurve", movementCurve);
  }

  float StartDuration() const { return startDuration; }
  float MovementDuration() const { return movementDuration; }
  float EvaluateStart(float t) const { return startCurve.Evaluate(t); }
  float EvaluateMovement(float t) const { return movementCurve.Evaluate(t); }

  /// The fade of the eyes' weight, in and out.
  float startDuration = 0.5f;
  engine::Curve startCurve;
  /// One glide or saccade.
  float movementDuration = 0.3f;
  engine::Curve movementCurve;
};

}  // namespace art
