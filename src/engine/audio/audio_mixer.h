#pragma once

#include <cstddef>
#include <list>
#include <memory>

#include "engine/core/ref.h"

namespace engine {

class AudioDevice;
class AudioSource;
struct AudioClip;

/// The listener, and everything that is playing: `Global<AudioMixer>()`. Without a device it keeps time in silence.
/// A sound that starts while it can be heard is reported to `Outputs` under its clip's key.
class AudioMixer : public Object {
 public:
  /// Beyond this many, a new sound takes the place of the oldest one-shot.
  static constexpr std::size_t kMaxVoices = 32;

  AudioMixer();
  ~AudioMixer() override;

  /// Scales everything, from 0 to 1.
  float listenerVolume = 1;

  // For hosts.
  void SetDevice(std::unique_ptr<AudioDevice> device);
  void SetPaused(bool paused);

 private:
  friend class AudioSource;
  struct Voice;

  void Play(const AudioSource& source, const std::shared_ptr<AudioClip>& clip, float gain, bool oneShot);
  void Stop(const AudioSource& source, bool oneShotsToo);
  bool IsPlaying(const AudioSource& source) const;
  void Update();

  std::unique_ptr<AudioDevice> device;
  std::list<Voice> voices;
};

}  // namespace engine
