#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace engine {

/// A small seedable generator (PCG32) that gives the same numbers on every machine. Copy it to save its state
/// and assign the copy to restore it.
class RandomGenerator {
 public:
  explicit RandomGenerator(std::uint64_t seed = 0) { Seed(seed); }

  void Seed(std::uint64_t seed);
  std::uint32_t Next();

  /// In [0, 1).
  float Value();
  float Range(float min, float max);
  /// `max` is never drawn, unless it equals `min`.
  int Range(int min, int max);
  Vec2 InsideUnitCircle();
  Vec3 InsideUnitSphere();
  Vec3 OnUnitSphere();
  Quat Rotation();

  bool operator==(const RandomGenerator&) const = default;

 private:
  std::uint64_t state = 0;
};

/// The game's generator, seeded when the engine starts. Whatever runs only while drawing must use one of its own.
RandomGenerator& Random();

}  // namespace engine
