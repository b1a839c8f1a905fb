/*
 * Looks up an impact's shape, records its name and raises `pulse` for the host.
 */
#include "engine/platform/haptics.h"

#include <array>

#include "engine/core/global.h"
#include "engine/platform/outputs.h"

namespace engine {

void Haptics::Play(HapticImpact impact) {
  struct Shape {
    const char* name;
    float strength;
    int milliseconds;
  };
  constexpr std::array<Shape, 3> kShapes{{{"light", 0.3f, 20}, {"medium", 0.6f, 35}, {"heavy", 1, 60}}};

  // The enumerators index the table, so both must keep one order: Medium is 1, giving 0.6 for 35
  // ms.
  const Shape& shape = kShapes.at(static_cast<std::size_t>(impact));
  Global<Outputs>().Record(OutputKind::Haptic, shape.name);
  pulse.Raise(shape.strength, shape.milliseconds);
}

}  // namespace engine
