/*
 * Carries one particle from its birth to its picture. `Make` draws its starting values in the
 * emitter's space, `Transform` can move it into another, `Advance` steps it through time, and
 * `Quad` lays out its corners while `Reach` bounds them. Drag, stretch, aspect and the curves are
 * read from the settings at each call, so changing them affects living particles, while the values
 * drawn at birth stay.
 */
#include "engine/particles/particle.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/particles/particle_settings.h"

namespace engine {
namespace {

using Shape = ParticleSettings::Shape;

template <class T>
T Pick(const std::vector<T>& choices, T otherwise, RandomGenerator& random) {
  return choices.empty() ? otherwise : choices[random.Range(0, static_cast<int>(choices.size()))];
}

/// Where a particle starts and which way it goes, for a shape that points along +Z.
Ray Launch(const ParticleSettings& settings, RandomGenerator& random) {
  if (settings.shape == Shape::Sphere) {
    const Vec3 point = random.InsideUnitSphere();
    return {point * settings.radius, point};
  }
  const Vec3 offset(random.InsideUnitCircle(), 0), outwards = Normalized(offset);
  const float angle = settings.angle * kDegToRad;
  if (settings.shape == Shape::Ring) {
    return {outwards * settings.radius, outwards * std::cos(angle) + kForward * std::sin(angle)};
  }
  // The tilt grows with the distance from the axis: with an angle of 30, a particle that starts
  // halfway out leans by 15 degrees, and one in the middle goes straight on.
  const float tilt = angle * glm::length(offset);
  return {offset * settings.radius, outwards * std::sin(tilt) + kForward * std::cos(tilt)};
}

std::array<Vec2, 4> CellCorners(Vec2i cells, int frame) {
  const Vec2 size = 1.0f / Vec2(cells);
  // Frames are counted from the top row but v grows upwards, so the row is flipped. With 4 by 2
  // cells, frame 5 is column 1 of the lower row, and its corner is (0.25, 0).
  const Vec2 corner = Vec2(frame % cells.x, cells.y - 1 - frame / cells.x) * size;
  return {corner, corner + Vec2(0, size.y), corner + size, corner + Vec2(size.x, 0)};
}

float CurrentSize(const Particle& particle, const ParticleSettings& settings) {
  return particle.size * settings.sizeOverLife.Evaluate(particle.age / particle.lifetime);
}

}  // namespace

Particle Particle::Make(const ParticleSettings& settings, RandomGenerator& random) {
  const Quat aim = LookRotation(settings.direction);
  const Ray launch = Launch(settings, random);
  const Vec3 scatter{random.Value(), random.Value(), random.Value()};
  // The box is centred on the launch point and is not turned by `aim`: a size of 2 scatters by up
  // to 1 either way along the emitter's own axes.
  return {.position = aim * launch.origin + (scatter - 0.5f) * settings.box,
          .velocity = aim * launch.direction * settings.speed.Draw(random),
          .color = Pick(settings.colors, kWhite, random),
          .lifetime = settings.lifetime.Draw(random),
          .size = settings.size.Draw(random),
          .rotation = settings.rotation.Draw(random),
          .spin = settings.spin.Draw(random),
          .flutter = settings.flutter.Draw(random),
          .gravity = settings.gravity,
          .frame = Pick(settings.frames, 0, random)};
}

void Particle::Transform(const Mat4& matrix) {
  // The length of the matrix's X axis stands for the whole scale, so that size and gravity grow
  // along with position and velocity.
  const float scale = glm::length(Vec3(matrix[0]));
  position = TransformPoint(matrix, position);
  velocity = TransformVector(matrix, velocity);
  size *= scale;
  gravity *= scale;
}

void Particle::Advance(const ParticleSettings& settings, float seconds) {
  const Vec3 before = velocity;
  // Drag as an exponential slows a particle equally however the time is cut into steps.
  velocity = (velocity - kUp * gravity * seconds) * std::exp(-settings.drag * seconds);
  // The mean of the old and new velocity is exact for plain gravity, so one long step lands where
  // several short ones would.
  position += (before + velocity) * (seconds / 2);
  rotation += spin * seconds;
  age += seconds;
}

float Particle::Reach(const ParticleSettings& settings) const {
  // Half the width plus half the stretched height is the furthest a corner can be, and this is
  // never less. The curve may go below zero, hence the absolute value.
  return std::abs(CurrentSize(*this, settings)) * glm::max(1.0f, settings.aspect) +
         glm::length(velocity) * settings.stretch;
}

ParticleQuad Particle::Quad(const ParticleSettings& settings, Vec3 right, Vec3 up) const {
  const Vec2 path = Vec2(glm::dot(velocity, right), glm::dot(velocity, up)) * settings.stretch;
  const Vec2 turned(std::sin(rotation * kDegToRad), std::cos(rotation * kDegToRad));
  // Without stretch, or when flying straight along the line of sight, there is no path to follow
  // and the particle's own rotation decides, clockwise from `up`. Otherwise the rotation is
  // ignored.
  const Vec2 top = Normalized(path) == Vec2(0) ? turned : Normalized(path);

  const float half = CurrentSize(*this, settings) / 2;
  // The cosine narrows the quad to nothing and then mirrors it: at a flutter of 1 it is edge-on
  // after half a second and reversed after one.
  const Vec3 across = (right * top.y - up * top.x) * half * std::cos(flutter * age * kPi);
  const Vec3 along = (right * top.x + up * top.y) * (half * settings.aspect + glm::length(path) / 2);
  // The corners must keep the order of `CellCorners`, or the picture would be turned or torn.
  return {{position - across - along, position - across + along, position + across + along, position + across - along},
          CellCorners(settings.cells, frame),
          color * settings.colorOverLife.Evaluate(age / lifetime)};
}

}  // namespace engine
