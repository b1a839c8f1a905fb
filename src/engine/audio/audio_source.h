#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays one clip of its own and any number of overlapping one-shots, the same wherever its node is. Its fields act
/// on all of them, from the end of the frame. Sound runs in real time, and stops when the source is disabled.
class AudioSource : public Component {
 public:
  void Describe(Fields& fields) override;
  int WakeOrder() const override { return kEngineOrder; }

  /// Starts `clip` from its beginning.
  void Play();
  /// Plays over whatever is playing, once, at `volumeScale` times the source's volume. Null plays nothing.
  void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1);
  /// Stops the one-shots too.
  void Stop();
  /// Goes by the frame clock, so the answer is the same with or without a device.
  bool IsPlaying() const;

  std::shared_ptr<AudioClip> clip;
  float volume = 1;
  /// 2 is an octave higher and twice as fast.
  float pitch = 1;
  /// Only `clip` loops.
  bool loop = false;
  /// A muted source plays on unheard.
  bool mute = false;
  /// Gives an effect's template its sound without any code.
  bool playOnEnable = false;

 private:
  void OnEnable() override;
  void OnDisable() override { Stop(); }
};

}  // namespace engine
