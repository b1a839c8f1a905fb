/*
 * Keeps a list of voices and steps it in the Effects phase. `Play` adds a voice, `Stop` and
 * `Update` drop them, and `Update` also passes the current settings to each device channel and
 * advances the position. That position comes from the clock and not from the device, so voices run
 * and end without a device as well.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/audio/internal/audio_device.h"
#include "engine/core/global.h"
#include "engine/engine.h"
#include "engine/platform/outputs.h"

namespace engine {

struct AudioMixer::Voice {
  bool Loops() const { return source->loop && !oneShot; }
  bool HasEnded() const { return !Loops() && position >= clip->Seconds(); }
  /// The device runs a little behind the frame clock, and is left to finish.
  bool IsSilent() const { return !source || (HasEnded() && !(channel && channel->IsPlaying())); }

  ChannelSettings Settings(float listenerVolume) const {
    // The floor keeps the position moving forward at zero or negative pitch, so a one-shot still
    // reaches its end.
    constexpr float kLowestPitch = 0.01f;
    const float level = source->mute ? 0 : Clamp01(source->volume) * Clamp01(gain) * Clamp01(listenerVolume);
    return {level, std::max(source->pitch, kLowestPitch), Loops()};
  }

  Ref<const AudioSource> source;
  std::shared_ptr<AudioClip> clip;
  float gain = 1;
  bool oneShot = false;
  /// Seconds into the clip.
  float position = 0;
  std::unique_ptr<AudioChannel> channel;
};

AudioMixer::AudioMixer() { Engine::On(Phase::Effects).Add(this, &AudioMixer::Update); }

// Defined here, where `Voice` is a complete type.
AudioMixer::~AudioMixer() = default;

void AudioMixer::SetDevice(std::unique_ptr<AudioDevice> newDevice) {
  // Voices own channels made by the old device, so they go before it does.
  voices.clear();
  device = std::move(newDevice);
}

void AudioMixer::SetPaused(bool paused) {
  if (device) device->SetPaused(paused);
}

void AudioMixer::Play(const AudioSource& source, const std::shared_ptr<AudioClip>& clip, float gain, bool oneShot) {
  if (!clip || !source.IsEnabled() || !source.GetNode()->IsActive()) return;
  // New voices go to the back, so the first one-shot is the oldest. With no one-shot to drop, the
  // list grows past the limit.
  const auto oldest = std::ranges::find(voices, true, &Voice::oneShot);
  if (voices.size() >= kMaxVoices && oldest != voices.end()) voices.erase(oldest);

  Voice& voice = voices.emplace_back(Voice{&source, clip, gain, oneShot});
  if (device) voice.channel = device->Play(clip, voice.Settings(listenerVolume));
  if (!source.mute && listenerVolume > 0) Global<Outputs>().Record(OutputKind::Sound, clip->assetKey);
}

void AudioMixer::Stop(const AudioSource& source, bool oneShotsToo) {
  std::erase_if(voices, [&](const Voice& voice) { return voice.source == &source && (oneShotsToo || !voice.oneShot); });
}

bool AudioMixer::IsPlaying(const AudioSource& source) const {
  // This goes by position alone, so it can be false while the channel is still finishing.
  return std::ranges::any_of(voices, [&](const Voice& voice) { return voice.source == &source && !voice.HasEnded(); });
}

void AudioMixer::Update() {
  // Voices without a source must leave first, since `Settings` reads through it.
  std::erase_if(voices, [](const Voice& voice) { return voice.IsSilent(); });
  for (Voice& voice : voices) {
    const ChannelSettings settings = voice.Settings(listenerVolume);
    if (voice.channel) voice.channel->Apply(settings);
    voice.position += Time::UnscaledDelta() * settings.pitch;
    if (settings.loop) voice.position = Repeat(voice.position, voice.clip->Seconds());
  }
}

}  // namespace engine
