/*
 * Turns the bytes of an Ogg or WAV sound into interleaved 16-bit samples. `Decode` picks a decoder
 * by the first four bytes, and that one fills the clip's samples, channel count and rate. Ogg
 * pages are checked up to the one marked last before decoding starts, while SDL checks a WAV as it
 * loads. A refusal is thrown, so no half-filled clip is returned.
 */
#include "engine/audio/audio_clip.h"

#include <SDL.h>
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace engine {
namespace {

void Require(bool condition, const std::string& problem) {
  if (!condition) throw std::runtime_error(problem);
}

// Built at compile time, highest bit first. Byte 1 starts as 0x01000000, reaches the top bit after
// seven shifts, and the eighth leaves 0x04C11DB7 as its entry.
constexpr auto kOggCrcTable = [] {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t byte = 0; byte < table.size(); ++byte) {
    std::uint32_t crc = byte << 24;
    for (int bit = 0; bit < 8; ++bit) crc = (crc << 1) ^ (crc >> 31 ? 0x04C11DB7 : 0);
    table[byte] = crc;
  }
  return table;
}();

/// Takes one page off the front of an Ogg file and returns it, cut short if the file is.
std::string_view TakeOggPage(std::string_view& file) {
  constexpr std::size_t kHeaderSize = 27;
  Require(file.size() >= kHeaderSize, "the sound is cut short");
  const std::string_view segments = file.substr(kHeaderSize, static_cast<std::uint8_t>(file[kHeaderSize - 1]));
  std::size_t size = kHeaderSize + segments.size();
  // Sizes are unsigned bytes, hence the cast. Two segments of 255 and 10 make a page of 27 + 2 +
  // 265 = 294 bytes.
  for (const char segment : segments) size += static_cast<std::uint8_t>(segment);
  const std::string_view page = file.substr(0, size);
  file.remove_prefix(page.size());
  return page;
}

bool HasRightChecksum(std::string_view page) {
  constexpr std::size_t kChecksumAt = 22;
  std::uint32_t stored = 0;
  std::memcpy(&stored, page.data() + kChecksumAt, sizeof stored);
  std::uint32_t crc = 0;
  for (std::size_t i = 0; i < page.size(); ++i) {
    // The checksum is computed with its own four bytes as zero. Below 22 the unsigned subtraction
    // wraps to a huge number, so just 22 to 25 match.
    const std::uint8_t byte = i - kChecksumAt < sizeof stored ? 0 : page[i];
    crc = (crc << 8) ^ kOggCrcTable[(crc >> 24) ^ byte];
  }
  return crc == SDL_SwapLE32(stored);
}

/// The decoder trusts its input, and can crash on a damaged file.
void CheckOgg(std::string_view file) {
  constexpr std::size_t kFlagsAt = 5;
  constexpr int kLastPage = 4;
  // A file that stops before its last page runs out of bytes, and `TakeOggPage` throws.
  for (bool ended = false; !ended;) {
    const std::string_view page = TakeOggPage(file);
    Require(HasRightChecksum(page), "the sound is damaged");
    ended = page[kFlagsAt] & kLastPage;
  }
}

void DecodeOgg(std::string_view file, AudioClip& clip) {
  CheckOgg(file);
  short* decoded = nullptr;
  const int frames =
      stb_vorbis_decode_memory(reinterpret_cast<const unsigned char*>(file.data()), static_cast<int>(file.size()),
                               &clip.channels, &clip.sampleRate, &decoded);
  // Owned before the check, so that a throw frees it too.
  const std::unique_ptr<short, decltype(&std::free)> samples(decoded, std::free);
  Require(frames > 0, "it holds no Vorbis sound");
  // A frame holds one sample per channel: 1000 stereo frames are 2000 samples.
  clip.samples.assign(decoded, decoded + static_cast<std::size_t>(frames) * clip.channels);
}

void DecodeWav(std::string_view file, AudioClip& clip) {
  // Makes SDL refuse a truncated file instead of loading what is there.
  SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "strict");
  SDL_AudioSpec format;
  Uint8* decoded = nullptr;
  Uint32 size = 0;
  SDL_RWops* stream = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
  if (!SDL_LoadWAV_RW(stream, 1, &format, &decoded, &size)) throw std::runtime_error(SDL_GetError());
  const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> bytes(decoded, SDL_FreeWAV);
  clip.channels = format.channels;
  clip.sampleRate = format.freq;

  // Rate and channels are the same on both sides, so just the sample format changes.
  const std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> converter(
      SDL_NewAudioStream(format.format, format.channels, format.freq, AUDIO_S16SYS, format.channels, format.freq),
      SDL_FreeAudioStream);
  Require(converter && SDL_AudioStreamPut(converter.get(), decoded, static_cast<int>(size)) == 0,
          "its samples cannot be converted");
  const int converted = SDL_AudioStreamAvailable(converter.get());
  clip.samples.resize(converted / sizeof(std::int16_t));
  SDL_AudioStreamGet(converter.get(), clip.samples.data(), converted);
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Decode(std::string_view file) {
  Require(file.starts_with("OggS") || file.starts_with("RIFF"), "it is neither Ogg nor WAV");
  auto clip = std::make_shared<AudioClip>();
  (file.starts_with("OggS") ? DecodeOgg : DecodeWav)(file, *clip);
  Require(clip->channels <= 2, "it has more than two channels");
  // `Seconds` divides by the rate, so it must not be zero.
  Require(!clip->samples.empty() && clip->sampleRate > 0, "it is empty");
  return clip;
}

}  // namespace engine
