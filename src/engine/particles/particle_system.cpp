/*
 * Runs the emission of particles and hands them to the renderer as one mesh. `PlayAlone` opens a
 * `Run` and subscribes `Simulate`, which ages the living particles, lets `Emit` add new ones, and
 * unsubscribes once the run is over and the last particle has died. `run` means that more may be
 * made, while `playing` lasts until the particles are gone too. World-space particles leave the
 * emitter's space when spawned, local ones only when bounds or quads are worked out.
 */
#include "engine/particles/particle_system.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/global.h"
#include "engine/core/random.h"
#include "engine/engine.h"
#include "engine/render/camera.h"

namespace engine {
namespace {

/// A stream of its own, so that retouching an effect changes nothing in the game.
struct ParticleRandom : RandomGenerator {};

constexpr std::uint32_t kQuadIndices[] = {0, 1, 2, 0, 2, 3};

/// Kept between frames to spare the heap.
struct ParticleMesh {
  void Add(const ParticleQuad& quad) {
    // The indices go first, while the vertex count is still the number of the quad's first corner:
    // a second quad gets 4, 5, 6, 4, 6, 7.
    for (const std::uint32_t index : kQuadIndices)
      indices.push_back(static_cast<std::uint32_t>(vertices.size()) + index);
    for (std::size_t i = 0; i < quad.corners.size(); ++i)
      vertices.push_back({quad.corners[i], quad.color, quad.uvs[i]});
  }

  std::vector<DynamicVertex> vertices;
  std::vector<std::uint32_t> indices;
};

/// Slides the quad along its lines of sight, but never more than half way.
ParticleQuad Nearer(ParticleQuad quad, Vec3 eye, float metres) {
  // All corners move by the same share of their way to the eye, which leaves the picture the same
  // on screen. Half a metre at a distance of 2 gives 0.25; 2 metres at 3 would give 0.67 and is
  // held at 0.5.
  const float share = InverseLerp(0, glm::distance(eye, (quad.corners[0] + quad.corners[2]) / 2.0f), metres);
  for (Vec3& corner : quad.corners) corner = Lerp(corner, eye, std::min(share, 0.5f));
  return quad;
}

}  // namespace

void ParticleSystem::Describe(Fields& fields) {
  Renderer::Describe(fields);
  settings.Describe(fields);
  fields("sound", sound);
}

void ParticleSystem::OnContentRead() {
  Renderer::OnContentRead();
  // This check comes first because `isCell` divides by `cells.x`.
  if (settings.cells.x < 1 || settings.cells.y < 1) throw ContentError("a texture has at least one cell");
  const auto isCell = [&](int frame) { return frame >= 0 && frame / settings.cells.x < settings.cells.y; };
  if (!std::ranges::all_of(settings.frames, isCell)) throw ContentError("a frame lies outside the texture's cells");
}

template <class F>
void ParticleSystem::ForEachSystem(F visit) const {
  GetNode()->ForEach(
      [&](const Node& node) {
        if (auto* system = node.Get<ParticleSystem>()) visit(*system);
      },
      Inactive::Include);
}

void ParticleSystem::Play() {
  // What is switched off along with this system starts when it is switched on; what is off by itself is left out.
  ForEachSystem([this](ParticleSystem& system) {
    if (system.IsActiveAndEnabled() || !IsActiveAndEnabled()) system.PlayAlone();
  });
}

void ParticleSystem::Stop() {
  ForEachSystem([](ParticleSystem& system) {
    // The particles and the subscription stay, so `Simulate` goes on until the last one has died.
    system.run.reset();
    system.playing = false;
  });
}

void ParticleSystem::Clear() {
  ForEachSystem([](ParticleSystem& system) { system.particles.clear(); });
}

bool ParticleSystem::IsPlaying() const {
  bool any = false;
  // A pass that is still waiting for its system to be switched on does not count.
  ForEachSystem([&](const ParticleSystem& system) { any = any || (system.playing && system.IsActiveAndEnabled()); });
  return any;
}

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  // A run can exist here only if `Play` was called while the system was off, since disabling drops
  // it.
  if (settings.autoplay || run) PlayAlone();
}

void ParticleSystem::OnDisable() {
  Renderer::OnDisable();
  particles.clear();
  run.reset();
  playing = false;
  updates.Dispose();
}

void ParticleSystem::PlayAlone() {
  // A loop under way keeps its clock and its count of bursts; a single pass starts again from its
  // delay.
  if (!run || !settings.loop) run = Run{.time = -settings.delay};
  playing = true;
  if (sound && sound->IsActiveAndEnabled()) sound->Play();
  if (IsActiveAndEnabled() && !updates.IsActive())
    updates = Engine::On(Phase::Effects).Add(this, &ParticleSystem::Simulate);
}

void ParticleSystem::Simulate() {
  const float seconds = settings.unscaledTime ? Time::UnscaledDelta() : Time::Delta();
  // Living particles advance before new ones are made, because `Spawn` already gives those their
  // age within the frame.
  for (Particle& particle : particles) particle.Advance(settings, seconds);
  if (run) Emit(seconds);
  std::erase_if(particles, [](const Particle& particle) { return particle.IsDead(); });
  if (run || !particles.empty()) return;
  playing = false;
  updates.Dispose();
}

void ParticleSystem::Emit(float seconds) {
  const Vec3 position = GetNode()->Position();
  // The first frame has no earlier position and counts as no movement. The position is also noted
  // during the delay, so that way is not owed for later.
  const Vec3 moved = position - std::exchange(run->lastPosition, position).value_or(position);
  // Time within the delay earns nothing: a step from -0.1 to 0.2 counts as 0.2 seconds.
  const double before = std::max(0.0, run->time);
  run->time += seconds;
  if (run->time < 0) return;

  // A long frame that skips several passes still makes one burst.
  if (const int due = BurstsDue(); std::exchange(run->bursts, due) < due) {
    for (int i = 0; i < settings.burst; ++i) Spawn(Vec3(0), 0);
  }
  const double end = settings.loop ? run->time : std::min<double>(run->time, settings.duration);
  run->owed += static_cast<float>(end - before) * settings.rate + glm::length(moved) * settings.ratePerMetre;
  // What exceeds the limit is dropped, not saved up: with 300.5 owed and a limit of 256, 256 are
  // asked for and 0.5 is carried over.
  const int count = static_cast<int>(std::min(run->owed, static_cast<float>(settings.maxParticles)));
  run->owed -= std::floor(run->owed);
  // Spread over the frame and the way the node has come, so that a fast emitter leaves a line and not clumps.
  for (int i = 0; i < count; ++i) {
    const float back = static_cast<float>(i) / static_cast<float>(count);
    Spawn(-moved * back, seconds * back);
  }
  if (!settings.loop && run->time >= settings.duration) run.reset();
}

int ParticleSystem::BurstsDue() const {
  // In a loop of 2 seconds, a time of 5 gives 3 bursts due. A single pass, or a loop without a
  // duration, has just the one.
  return settings.loop && settings.duration > 0 ? static_cast<int>(run->time / settings.duration) + 1 : 1;
}

void ParticleSystem::Spawn(Vec3 shift, float age) {
  if (std::ssize(particles) >= settings.maxParticles) return;
  Particle& particle = particles.emplace_back(Particle::Make(settings, Global<ParticleRandom>()));
  if (settings.space == ParticleSettings::Space::World) {
    particle.Transform(GetNode()->LocalToWorld());
    // The shift is in world units, so it is added after the transform. Local particles move with
    // the node and need none.
    particle.position += shift;
  }
  particle.Advance(settings, age);
}

Particle ParticleSystem::InWorld(Particle particle) const {
  if (settings.space == ParticleSettings::Space::Local) particle.Transform(GetNode()->LocalToWorld());
  return particle;
}

Bounds ParticleSystem::WorldBounds() const {
  Bounds bounds;
  for (const Particle& particle : particles) {
    // `Reach` is measured from the centre to one side, so the box is twice as wide.
    bounds.Encapsulate(Bounds::FromCenter(particle.position, Vec3(2 * particle.Reach(settings))));
  }
  const bool isLocal = settings.space == ParticleSettings::Space::Local && !bounds.IsEmpty();
  return isLocal ? bounds.Transformed(GetNode()->LocalToWorld()) : bounds;
}

void ParticleSystem::Submit(DrawList& list, const Camera& camera) {
  auto& mesh = Global<ParticleMesh>();
  mesh.vertices.clear();
  mesh.indices.clear();
  const Vec3 right = camera.GetNode()->Right(), up = camera.GetNode()->Up();
  // An orthographic view has no lines of sight that meet at the eye, so sliding towards it would
  // shift the picture.
  const float bias = camera.orthographic ? 0 : settings.depthBias;
  for (const Particle& particle : particles) {
    mesh.Add(Nearer(InWorld(particle).Quad(settings, right, up), camera.GetNode()->Position(), bias));
  }
  list.Add(DynamicDraw{mesh.vertices, mesh.indices, SharedMaterial().get()});
}

}  // namespace engine
