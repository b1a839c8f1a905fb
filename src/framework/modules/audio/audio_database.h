#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "framework/assets/asset_reference.h"

namespace framework {

using AssetReferenceAudioClip = AssetReference<engine::AudioClip>;

enum class AudioClips { MusicIngame, SfxBtn };

/// One named sound or piece of music. Its clip is loaded when it is first played, and then kept.
struct AudioConfig {
  void Describe(engine::Fields& fields);

  std::string audioClipName;
  AssetReferenceAudioClip audioClip;
  float volume = 1;
};

class IAudioDatabase {
 public:
  virtual ~IAudioDatabase() = default;
  /// The first row with exactly that name, or null. It is good for as long as the database.
  virtual AudioConfig* GetSoundByName(std::string_view name) = 0;
};

class AudioDatabase final : public engine::Config, public IAudioDatabase {
 public:
  void Describe(engine::Fields& fields) override;
  AudioConfig* GetSoundByName(std::string_view name) override;

 private:
  std::vector<AudioConfig> audioClips;
};

}  // namespace framework
