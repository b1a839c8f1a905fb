/*
 * Plays generated tones through a loopback device and measures what comes out. Each frame steps
 * the engine and then renders that stretch of sound from the device, and the last one is examined
 * for its peak or for the strength of one pitch. The mixer is global and owns the device, while
 * the fixture keeps a plain pointer for rendering. Other tests check clip files: damaged ones must
 * be refused by name, and the game's own must keep within a range of loudness and loop smoothly.
 */
#include <numbers>

#include "engine/assets/assets.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/internal/audio_device.h"
#include "engine/core/global.h"
#include "engine/platform/outputs.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Samples = std::vector<std::int16_t>;

/// A WAV file of a sine wave at a quarter of full scale.
std::string ToneFile(int hertz, float seconds) {
  constexpr int kRate = 22050;
  // Copies a number as it lies in memory, so the type decides the width of a header field: short
  // for two bytes, int for four. WAV wants the low byte first, which holds on a little-endian
  // machine.
  const auto bytes = [](auto number) { return std::string(reinterpret_cast<const char*>(&number), sizeof number); };
  std::string data;
  // With 0 seconds the loop does not run, which leaves a valid header without samples.
  for (int i = 0; i < kRate * seconds; ++i) {
    data += bytes(static_cast<std::int16_t>(8192 * std::sin(2 * std::numbers::pi * hertz * i / kRate)));
  }
  const int size = static_cast<int>(data.size());
  // The 36 counts what follows the size field besides the samples: 4 bytes for WAVE, 24 for the
  // format chunk and 8 for the head of the data chunk. The format is uncompressed, one channel, 16
  // bits.
  return "RIFF" + bytes(36 + size) + "WAVEfmt " + bytes(16) + bytes(short{1}) + bytes(short{1}) + bytes(kRate) +
         bytes(2 * kRate) + bytes(short{2}) + bytes(short{16}) + "data" + bytes(size) + data;
}

// The minimum is negated as an int, so -32768 becomes 32768 without overflow. The samples must not
// be empty.
int Peak(const Samples& samples) { return std::max<int>(std::ranges::max(samples), -std::ranges::min(samples)); }

class AudioTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    StartEngine();
    WriteContent("sounds/low.wav", ToneFile(300, 1));
    WriteContent("sounds/high.wav", ToneFile(900, 1));
    auto loopback = AudioDevice::OpenLoopback();
    ASSERT_TRUE(loopback);
    // Taken before the move, after which the mixer owns the device.
    device = loopback.get();
    Global<AudioMixer>().SetDevice(std::move(loopback));
    source = Spawn(R"({"components": {"AudioSource": {"clip": "low"}}})")->Get<AudioSource>();
  }

  /// Runs that many frames and keeps the sound of the last.
  void Listen(int frames = 3) {
    for (int i = 0; i < frames; ++i) {
      Step();
      heard = device->Render(kFrame);
    }
  }

  /// How strong that pitch is in what was heard; 1 for a tone file played as it is.
  double Level(int hertz) const {
    Vec2 sum;
    for (std::size_t i = 0; i < heard.size(); ++i) {
      const double angle = 2 * std::numbers::pi * hertz * i / AudioDevice::kLoopbackRate;
      sum += Vec2(std::cos(angle), std::sin(angle)) * static_cast<float>(heard[i]);
    }
    return 2 * glm::length(sum) / heard.size() / 8192;
  }

  AudioDevice* device = nullptr;
  AudioSource* source = nullptr;
  Samples heard;
};

TEST_F(AudioTest, OneShotsOverlapAndFollowTheSourceAndTheListener) {
  source->Play();
  source->PlayOneShot(Assets::Load<AudioClip>("high"), 0.5f);
  Listen();
  EXPECT_NEAR(Level(300), 1, 0.05);
  EXPECT_NEAR(Level(900), 0.5, 0.05);

  // Changes reach sounds that are already playing. Pitch 2 moves 300 to 600 and 900 to 1800 hertz,
  // and the volumes multiply: 0.8 * 0.5 = 0.4, and with the one-shot's own 0.5 it is 0.2.
  source->pitch = 2;
  source->volume = 0.8f;
  Global<AudioMixer>().listenerVolume = 0.5f;
  Listen();
  EXPECT_NEAR(Level(600), 0.4, 0.03);
  EXPECT_NEAR(Level(1800), 0.2, 0.03);

  // Stopping the source ends its one-shots as well.
  source->Stop();
  Listen();
  EXPECT_LE(Peak(heard), 2);
}

TEST_F(AudioTest, AMutedSourcePlaysOnUnheardAndUnreported) {
  // Clears earlier reports, so the check at the end sees only this test's.
  Global<Outputs>().Take();
  source->mute = true;
  source->Play();
  Listen();
  EXPECT_LE(Peak(heard), 2);
  source->mute = false;
  source->PlayOneShot(Assets::Load<AudioClip>("high"));
  Listen();
  // The muted clip has gone on playing and is heard at once. It was not reported when it started
  // and is not reported now, so the list holds just the one-shot.
  EXPECT_NEAR(Level(300), 1, 0.05);
  EXPECT_THAT(Global<Outputs>().Take(), ElementsAre(testing::Field(&Output::name, "high")));
}

TEST_F(AudioTest, OnlyTheClipLoopsAndItEndsWithItsNode) {
  source->loop = true;
  source->Play();
  source->PlayOneShot(Assets::Load<AudioClip>("high"));
  // Long enough for the one-second one-shot to end and for the clip to start over.
  Listen(45);
  EXPECT_NEAR(Level(300), 1, 0.05);
  EXPECT_NEAR(Level(900), 0, 0.01);
  source->GetNode()->Destroy();
  Listen();
  EXPECT_LE(Peak(heard), 2);
}

TEST_F(AudioTest, WithoutADeviceAClipStillTakesItsRealTime) {
  Global<AudioMixer>().SetDevice(nullptr);
  Time::SetScale(0);
  source->pitch = 2;
  source->Play();
  // At pitch 2 the clip lasts half a second, which must run out between the 14th and the 16th
  // frame. The time scale of 0 does not hold it up, and no device is there to drive it.
  Step(14);
  EXPECT_TRUE(source->IsPlaying());
  Step(2);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, APileUpNeitherClipsNorPushesOutTheLoop) {
  source->loop = true;
  source->Play();
  // Added up, 300 tones of 8192 come to almost 2.5 million, far beyond 16 bits, so the mix has to
  // be turned down as a whole. Cutting off the peaks would add 2700 hertz, three times the pitch.
  for (int i = 0; i < 300; ++i) source->PlayOneShot(Assets::Load<AudioClip>("high"));
  Listen(10);
  EXPECT_GT(Peak(heard), 16000);
  EXPECT_LT(Level(2700), 0.02 * Level(900)) << "clipping makes odd overtones";
  // By now more than a second has passed and the one-shots are over. The loop, started before
  // them, must not have lost its place to them.
  Listen(30);
  EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioTest, ADamagedFileIsAnErrorThatNamesIt) {
  const std::string ogg = Assets::ReadFile("sounds", "Grasp", {".ogg"})->bytes;
  // The Ogg cases are cut or altered from a real file; even a single missing byte at the end
  // counts as damage. The short WAV keeps its 44 header bytes but 56 of the 44100 data bytes it
  // announces.
  const std::pair<std::string, std::string> cases[] = {{"empty.ogg", ""},
                                                       {"head.ogg", ogg.substr(0, 30)},
                                                       {"cut.ogg", ogg.substr(0, ogg.size() - 1)},
                                                       {"scratched.ogg", std::string(ogg).replace(200, 4, "oops")},
                                                       {"short.wav", ToneFile(300, 1).substr(0, 100)},
                                                       {"silent.wav", ToneFile(300, 0)}};
  for (const auto& [name, bytes] : cases) {
    WriteContent("sounds/" + name, bytes);
    // Assets are loaded by name without the four characters of the extension, but the error must
    // give the full file name.
    EXPECT_FALSE(Assets::Load<AudioClip>(name.substr(0, name.size() - 4)));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr(name)));
  }
}

TEST_F(AudioTest, TheGamesSoundsHaveHeadroomAndItsLoopsNoSeam) {
  for (const std::string& key : Assets::Keys("sounds")) {
    EXPECT_THAT(Peak(Assets::Require<AudioClip>(key)->samples), testing::AllOf(testing::Gt(4000), testing::Lt(29000)))
        << key;
  }
  for (const char* key : {"BGM", "DrillAttackGoods"}) {
    const Samples samples = Assets::Require<AudioClip>(key)->samples;
    // Carries the last step on to guess the sample after the end, which the first one has to
    // match. If a loop ends on 900 and 1000, the guess is 1100, and a start between 500 and 1700
    // passes.
    const int lastStep = samples.back() - samples[samples.size() - 2];
    EXPECT_NEAR(samples.front(), samples.back() + lastStep, 600) << key;
  }
}

}  // namespace
}  // namespace engine
