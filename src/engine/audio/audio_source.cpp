/*
 * Turns a scene component's calls into requests to the global mixer, naming itself as the source
 * they belong to; the voices live there, not here.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_mixer.h"
#include "engine/core/global.h"

namespace engine {

void AudioSource::Describe(Fields& fields) {
  fields("clip", clip);
  fields("volume", volume);
  fields("pitch", pitch);
  fields("loop", loop);
  fields("mute", mute);
  fields("playOnEnable", playOnEnable);
}

void AudioSource::Play() {
  // Without this a second call would overlap the first. One-shots play on.
  Global<AudioMixer>().Stop(*this, /*oneShotsToo=*/false);
  Global<AudioMixer>().Play(*this, clip, 1, /*oneShot=*/false);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
  Global<AudioMixer>().Play(*this, oneShot, volumeScale, /*oneShot=*/true);
}

void AudioSource::Stop() {
  // With no mixer to be found, nothing can be playing.
  if (auto* mixer = FindGlobal<AudioMixer>()) mixer->Stop(*this, /*oneShotsToo=*/true);
}

bool AudioSource::IsPlaying() const { return Global<AudioMixer>().IsPlaying(*this); }

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

}  // namespace engine
