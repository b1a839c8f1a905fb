/*
 * Plays clips through OpenAL, with one context per device, one buffer per clip and one OpenAL
 * source per channel. A clip's samples are uploaded the first time it is played and reused until
 * the clip is gone. Channels have no context of their own: they rely on the one that the device's
 * constructor made current.
 */
#include "engine/audio/internal/audio_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>

#include "engine/audio/audio_clip.h"

namespace engine {

AudioChannel::AudioChannel(unsigned buffer, const ChannelSettings& settings) {
  alGenSources(1, &source);
  alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
  // Set before the start, so that the first samples already have the right gain and pitch.
  Apply(settings);
  alSourcePlay(source);
}

AudioChannel::~AudioChannel() { alDeleteSources(1, &source); }

void AudioChannel::Apply(const ChannelSettings& settings) {
  alSourcef(source, AL_GAIN, settings.gain);
  alSourcef(source, AL_PITCH, settings.pitch);
  alSourcei(source, AL_LOOPING, settings.loop);
}

bool AudioChannel::IsPlaying() const {
  // A query that fails leaves this as it is, and so reads as not playing.
  ALint state = AL_STOPPED;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING;
}

std::unique_ptr<AudioDevice> AudioDevice::OpenDefault() { return Adopt(alcOpenDevice(nullptr), {}); }

// The format has to agree with `Render`, which reads 16-bit mono at this rate.
std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback() {
  return Adopt(alcLoopbackOpenDeviceSOFT(nullptr), {ALC_FREQUENCY, kLoopbackRate, ALC_FORMAT_CHANNELS_SOFT,
                                                    ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT});
}

std::unique_ptr<AudioDevice> AudioDevice::Adopt(ALCdevice* device, const std::vector<int>& format) {
  if (!device) return nullptr;
  // The limiter keeps a pile-up of sounds from clipping. Nothing is placed in space, so no head is simulated.
  std::vector<int> attributes = format;
  // The attributes are pairs ended by one zero, so `format` must come without a zero of its own.
  attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0});
  // From here `made` owns the device: if there is no context, returning null closes it too.
  std::unique_ptr<AudioDevice> made(new AudioDevice(device, attributes.data()));
  return made->context ? std::move(made) : nullptr;
}

AudioDevice::AudioDevice(ALCdevice* device, const int* attributes)
    : device(device), context(alcCreateContext(device, attributes)) {
  alcMakeContextCurrent(context);
}

AudioDevice::~AudioDevice() {
  // Deleting buffers needs a current context, so they go first, and the device is closed last.
  for (const auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer);
  alcMakeContextCurrent(nullptr);
  if (context) alcDestroyContext(context);
  alcCloseDevice(device);
}

std::unique_ptr<AudioChannel> AudioDevice::Play(const std::shared_ptr<AudioClip>& clip,
                                                const ChannelSettings& settings) {
  DropUnusedBuffers();
  return std::make_unique<AudioChannel>(BufferOf(clip), settings);
}

void AudioDevice::SetPaused(bool paused) { (paused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(device); }

std::vector<std::int16_t> AudioDevice::Render(float seconds) {
  // In mono a frame is one sample, so the size is also the frame count: 0.5 seconds give 22050.
  std::vector<std::int16_t> samples(std::lround(seconds * kLoopbackRate));
  alcRenderSamplesSOFT(device, samples.data(), static_cast<ALCsizei>(samples.size()));
  return samples;
}

unsigned AudioDevice::BufferOf(const std::shared_ptr<AudioClip>& clip) {
  // A clip not seen before gets a 0 here, which OpenAL does not use as the name of a real buffer,
  // so 0 means not uploaded yet.
  unsigned& buffer = buffers[clip];
  if (buffer) return buffer;
  alGenBuffers(1, &buffer);
  alBufferData(buffer, clip->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, clip->samples.data(),
               static_cast<ALsizei>(clip->samples.size() * sizeof(std::int16_t)), clip->sampleRate);
  return buffer;
}

void AudioDevice::DropUnusedBuffers() {
  // Keys are ordered by ownership, not by address, so an expired one keeps its place in the map,
  // and a new clip at the same address is not taken for the old one.
  std::erase_if(buffers, [](const auto& entry) {
    if (entry.first.expired()) alDeleteBuffers(1, &entry.second);
    return entry.first.expired();
  });
}

}  // namespace engine
