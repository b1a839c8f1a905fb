#pragma once

#include <array>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine {

class RandomGenerator;
struct ParticleSettings;

/// A particle as it is drawn. The corners go clockwise from the picture's bottom left.
struct ParticleQuad {
  std::array<Vec3, 4> corners;
  std::array<Vec2, 4> uvs;
  Color color;
};

/// One particle, in the space that its system is simulated in.
struct Particle {
  /// A new one, in its emitter's space.
  static Particle Make(const ParticleSettings& settings, RandomGenerator& random);

  void Transform(const Mat4& matrix);
  void Advance(const ParticleSettings& settings, float seconds);
  bool IsDead() const { return age >= lifetime; }

  /// How far its quad can reach from `position`.
  float Reach(const ParticleSettings& settings) const;
  /// The quad in the plane of two unit vectors.
  ParticleQuad Quad(const ParticleSettings& settings, Vec3 right, Vec3 up) const;

  Vec3 position;
  Vec3 velocity;
  Color color = kWhite;
  float age = 0;
  float lifetime = 0;
  float size = 0;
  float rotation = 0;
  float spin = 0;
  float flutter = 0;
  float gravity = 0;
  int frame = 0;
};

}  // namespace engine
