/*
 * Looks up the multiplier for an angle of the wheel in a list of sectors.
 */
#include "flow/screens/result/widgets/multiplier_wheel_data.h"

namespace flow {

void AngleMultiplierStruct::Describe(engine::Fields& fields) {
  fields("AngleFrom", AngleFrom);
  fields("AngleTo", AngleTo);
  fields("Multiplier", Multiplier);
}

void MultiplierWheelData::Describe(engine::Fields& fields) {
  fields("MaxAngle", MaxAngle);
  fields("MinAngle", MinAngle);
  fields("angleMultipliers", angleMultipliers);
}

int MultiplierWheelData::GetMultiplierBy(float angle) const {
  // List order decides on a shared end: with 0 to 45 before 45 to 90, the angle 45 takes the
  // first. An angle in a gap gets kDefaultMultiplier.
  const auto sector = std::ranges::find_if(angleMultipliers, [angle](const auto& it) { return it.InRange(angle); });
  return sector == angleMultipliers.end() ? kDefaultMultiplier : sector->Multiplier;
}

}  // namespace flow
