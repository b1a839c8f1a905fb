/*
 * Advances a 64-bit state in `Next` and builds the other draws on it, so the order and number of
 * calls decide what later ones return.
 */
#include "engine/core/random.h"

#include <bit>
#include <cmath>

#include "engine/core/global.h"

namespace engine {

void RandomGenerator::Seed(std::uint64_t seed) {
  state = 0;
  Next();
  state += seed;
  Next();
}

std::uint32_t RandomGenerator::Next() {
  const std::uint64_t old = state;
  state = old * 6364136223846793005u + 1442695040888963407u;
  return std::rotr(static_cast<std::uint32_t>((old >> 18 ^ old) >> 27), static_cast<int>(old >> 59));
}

// The 24 bits that remain fit a float exactly, so the result cannot round up to 1.
float RandomGenerator::Value() { return static_cast<float>(Next() >> 8) * 0x1p-24f; }

float RandomGenerator::Range(float min, float max) { return min + (max - min) * Value(); }

int RandomGenerator::Range(int min, int max) {
  const auto span = static_cast<std::uint64_t>(std::abs(std::int64_t{max} - min));
  // Scales 32 random bits to the span: `Range(3, 7)` has span 4, and a draw of 0x80000000 gives
  // offset 2 and so 5. `Range(7, 3)` counts down from 7 and never gives 3.
  const auto offset = static_cast<std::int64_t>(Next() * span >> 32);
  return static_cast<int>(max >= min ? min + offset : min - offset);
}

Vec2 RandomGenerator::InsideUnitCircle() {
  const float angle = Range(0.0f, 2 * kPi);
  // Area grows with the square of the radius, so the root keeps points from crowding the centre.
  return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 RandomGenerator::InsideUnitSphere() {
  const Vec3 direction = OnUnitSphere();
  return direction * std::cbrt(Value());
}

Vec3 RandomGenerator::OnUnitSphere() {
  const float height = Range(-1.0f, 1.0f);
  const float angle = Range(0.0f, 2 * kPi);
  const float radius = std::sqrt(1 - height * height);
  return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

Quat RandomGenerator::Rotation() {
  const Quat aim = FromToRotation(kForward, OnUnitSphere());
  return aim * AngleAxis(Range(0.0f, 360.0f), kForward);
}

RandomGenerator& Random() { return Global<RandomGenerator>(); }

}  // namespace engine
