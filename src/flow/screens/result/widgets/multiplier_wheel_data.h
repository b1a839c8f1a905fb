#pragma once

#include <vector>

#include "engine/assets/fields.h"

namespace flow {

/// One sector of the wheel, in degrees. Both ends belong to it.
struct AngleMultiplierStruct {
  void Describe(engine::Fields& fields);
  bool InRange(float angle) const { return AngleFrom <= angle && angle <= AngleTo; }

  float AngleFrom = 0;
  float AngleTo = 0;
  int Multiplier = 0;
};

struct MultiplierWheelData {
  static constexpr int kDefaultMultiplier = 2;

  void Describe(engine::Fields& fields);
  /// That of the first sector that holds the angle, or the default.
  int GetMultiplierBy(float angle) const;

  float MaxAngle = 0;
  float MinAngle = 0;
  std::vector<AngleMultiplierStruct> angleMultipliers;
};

}  // namespace flow
