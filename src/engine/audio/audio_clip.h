#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"

namespace engine {

/// A sound from content/sounds (Ogg Vorbis or WAV, mono or stereo), decoded whole into memory.
struct AudioClip : Asset {
  /// Throws if the bytes are not a complete, undamaged sound.
  static std::shared_ptr<AudioClip> Decode(std::string_view file);

  float Seconds() const { return static_cast<float>(samples.size() / channels) / static_cast<float>(sampleRate); }

  /// The channels take turns.
  std::vector<std::int16_t> samples;
  int channels = 1;
  int sampleRate = 44100;
};

}  // namespace engine
