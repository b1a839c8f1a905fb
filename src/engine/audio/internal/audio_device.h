#pragma once

#include <AL/alc.h>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace engine {

struct AudioClip;

struct ChannelSettings {
  float gain = 1;
  float pitch = 1;
  bool loop = false;
};

/// One clip sounding on a device, until it ends or this is destroyed. It must not outlive the clip or the device.
class AudioChannel {
 public:
  AudioChannel(unsigned buffer, const ChannelSettings& settings);
  ~AudioChannel();
  AudioChannel(const AudioChannel&) = delete;
  AudioChannel& operator=(const AudioChannel&) = delete;

  void Apply(const ChannelSettings& settings);
  bool IsPlaying() const;

 private:
  unsigned source = 0;
};

/// Where sound goes, through OpenAL. Only one exists at a time.
class AudioDevice {
 public:
  static constexpr int kLoopbackRate = 44100;

  /// The system's loudspeaker; null where there is none.
  static std::unique_ptr<AudioDevice> OpenDefault();
  /// A device that plays only when `Render` is called.
  static std::unique_ptr<AudioDevice> OpenLoopback();
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  std::unique_ptr<AudioChannel> Play(const std::shared_ptr<AudioClip>& clip, const ChannelSettings& settings);
  void SetPaused(bool paused);

  /// The next stretch of a loopback device's sound, in mono.
  std::vector<std::int16_t> Render(float seconds);

 private:
  AudioDevice(ALCdevice* device, const int* attributes);
  static std::unique_ptr<AudioDevice> Adopt(ALCdevice* device, const std::vector<int>& format);
  unsigned BufferOf(const std::shared_ptr<AudioClip>& clip);
  void DropUnusedBuffers();

  ALCdevice* device;
  ALCcontext* context;
  std::map<std::weak_ptr<AudioClip>, unsigned, std::owner_less<>> buffers;
};

}  // namespace engine
