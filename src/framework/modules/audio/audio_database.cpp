/*
 * Names the fields of the sound table and searches it by name, row by row.
 */
#include "framework/modules/audio/audio_database.h"

#include <algorithm>

namespace framework {

void AudioConfig::Describe(engine::Fields& fields) {
  fields("audioClipName", audioClipName);
  fields("audioClip", audioClip);
  fields("volume", volume);
}

void AudioDatabase::Describe(engine::Fields& fields) { fields("audioClips", audioClips); }

AudioConfig* AudioDatabase::GetSoundByName(std::string_view name) {
  const auto found = std::ranges::find(audioClips, name, &AudioConfig::audioClipName);
  // Points into the vector itself, so adding or removing rows could leave pointers handed out
  // earlier dangling.
  return found == audioClips.end() ? nullptr : &*found;
}

}  // namespace framework
