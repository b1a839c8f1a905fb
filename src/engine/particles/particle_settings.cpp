/*
 * Ties the particle settings to content: `Describe` names each field, and the codec stores a
 * `Spread` as its two ends. `Draw` then picks a value between those ends whenever a particle is
 * made.
 */
#include "engine/particles/particle_settings.h"

#include "engine/core/random.h"

namespace engine {

float Spread::Draw(RandomGenerator& random) const { return Lerp(min, max, random.Value()); }

void Codec<Spread>::Read(const Reader& in, Spread& spread) {
  const auto ends = in.As<Vec2>();
  spread = {ends.x, ends.y};
}

// Both ends are written even when they are equal.
void Codec<Spread>::Write(Writer& out, const Spread& spread) { out.Write(Vec2(spread.min, spread.max)); }

void ParticleSettings::Describe(Fields& fields) {
  // `ParticleSystem::Describe` passes the same `Fields` for its renderer's fields and for `sound`,
  // so a name added here must not clash with those.
  fields("autoplay", autoplay);
  fields("loop", loop);
  fields("unscaledTime", unscaledTime);
  fields("delay", delay);
  fields("duration", duration);
  fields("burst", burst);
  fields("rate", rate);
  fields("ratePerMetre", ratePerMetre);
  fields("maxParticles", maxParticles);

  fields("space", space);
  fields("shape", shape);
  fields("direction", direction);
  fields("angle", angle);
  fields("radius", radius);
  fields("box", box);

  fields("lifetime", lifetime);
  fields("speed", speed);
  fields("size", size);
  fields("aspect", aspect);
  fields("rotation", rotation);
  fields("spin", spin);
  fields("flutter", flutter);
  fields("colors", colors);
  fields("frames", frames);
  fields("cells", cells);

  fields("gravity", gravity);
  fields("drag", drag);
  fields("stretch", stretch);
  fields("sizeOverLife", sizeOverLife);
  fields("colorOverLife", colorOverLife);
  fields("depthBias", depthBias);
}

}  // namespace engine
