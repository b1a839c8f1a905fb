#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/particles/particle.h"
#include "engine/particles/particle_settings.h"
#include "engine/render/renderer.h"

namespace engine {

class AudioSource;

/// Emits small pictures that face the camera. An effect is a system with further ones on the nodes below it: playing,
/// stopping, clearing and `IsPlaying` take in all of them. Disabling a system stops and clears it.
///
/// It is simulated whether it is drawn or not, draws nothing from the game's random numbers, and costs nothing while
/// idle. Neighbouring systems with one material share a draw call.
class ParticleSystem : public Renderer {
 public:
  ParticleSystem() { castShadows = receiveShadows = false; }

  void Describe(Fields& fields) override;
  void OnContentRead() override;

  /// Starts a pass, beside any particles that are still alive. A loop that is playing just carries on.
  void Play();
  /// Makes no more particles, and lets the rest live out.
  void Stop();
  void Clear();
  /// From `Play` until `Stop`, or until the last particle of the pass has died.
  bool IsPlaying() const;

  // These two are for this system alone, and for the particles it makes from now on.
  void SetStartColor(Color color) { settings.colors = {color}; }
  void SetStartSpeed(float speed) { settings.speed = speed; }

  std::span<const Particle> Particles() const { return particles; }

  Bounds WorldBounds() const override;
  void Submit(DrawList& list, const Camera& camera) override;
  bool FadesNear() const override { return false; }

  /// Content gives these as the component's own fields.
  ParticleSettings settings;
  /// Played whenever the system is, if there is one.
  Ref<AudioSource> sound;

 private:
  /// The emission under way.
  struct Run {
    double time = 0;  ///< Negative during the delay.
    int bursts = 0;
    float owed = 0;  ///< The part of a particle that the rates have added up to.
    std::optional<Vec3> lastPosition = {};
  };

  void OnEnable() override;
  void OnDisable() override;

  template <class F>
  void ForEachSystem(F visit) const;
  void PlayAlone();
  void Simulate();
  void Emit(float seconds);
  int BurstsDue() const;
  void Spawn(Vec3 shift, float age);
  Particle InWorld(Particle particle) const;

  std::vector<Particle> particles;
  std::optional<Run> run;
  bool playing = false;
  Subscription updates;
};

}  // namespace engine
