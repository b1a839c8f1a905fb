#pragma once

#include <vector>

#include "engine/assets/fields.h"

namespace engine {

class RandomGenerator;

/// What a value is drawn from, evenly. In content: [min, max], or one number.
struct Spread {
  Spread(float value = 0) : min(value), max(value) {}
  Spread(float min, float max) : min(min), max(max) {}
  float Draw(RandomGenerator& random) const;

  float min, max;
};

template <>
struct Codec<Spread> : PlainCopy<Spread> {
  static void Read(const Reader& in, Spread& spread);
  static void Write(Writer& out, const Spread& spread);
};

/// Everything that content says about a particle system. Lengths are in its node's units, so scaling the node
/// scales the effect; times are seconds and angles degrees.
struct ParticleSettings {
  enum class Shape {
    Cone,    ///< From a disc of `radius`, within `angle` of `direction`.
    Sphere,  ///< From within `radius`, outwards.
    Ring,    ///< From a circle of `radius` around `direction`, outwards and tilted towards it by `angle`.
  };
  enum class Space {
    World,  ///< Particles stay behind when the node moves.
    Local,
  };

  void Describe(Fields& fields);

  // When particles are made
  bool autoplay = false;  ///< Plays whenever it is enabled.
  bool loop = false;
  bool unscaledTime = false;
  float delay = 0;
  float duration = 0;  ///< Of one pass, and so the time between the bursts of a loop.
  int burst = 0;       ///< At the start of each pass.
  float rate = 0;      ///< Each second.
  float ratePerMetre = 0;
  int maxParticles = 256;

  // Where they start
  Space space = Space::World;
  Shape shape = Shape::Cone;
  Vec3 direction = kUp;
  float angle = 0;
  float radius = 0;
  Vec3 box;  ///< The size of a box over which the starting points are scattered as well.

  // What each one is given
  Spread lifetime = 1;
  Spread speed;
  Spread size = 0.1f;
  float aspect = 1;  ///< Height over width; `size` is the width.
  Spread rotation;
  Spread spin;                ///< Degrees a second.
  Spread flutter;             ///< Flips a second about its own axis, as a scrap of paper makes them.
  std::vector<Color> colors;  ///< One of these; white without any.
  std::vector<int> frames;    ///< One of these cells of the texture, counted in reading order.
  Vec2i cells{1, 1};          ///< How many cells the texture has across and down.

  // How they change
  float gravity = 0;  ///< Downward acceleration; a negative one makes smoke rise.
  float drag = 0;     ///< The speed falls to a third in about 1 / `drag` seconds.
  float stretch = 0;  ///< Draws each along its path, longer by the way it goes in this many seconds.
  Curve sizeOverLife = Curve::Constant(1);
  Gradient colorOverLife;
  /// Draws each this many metres nearer the camera, at the same size, so that floors and bodies do not cut into it.
  float depthBias = 0;
};

}  // namespace engine
