/*
 * Plays sounds and music through the audio manager of a booted project and checks both the
 * sources' state and the sounds that reached the output. Start boots and finds the two sources,
 * and Played steps once before collecting what was heard.
 */
#include "engine/audio/audio_source.h"
#include "engine/platform/outputs.h"
#include "engine/ui/button.h"
#include "framework/modules/audio/audio_database.h"
#include "framework/modules/audio/audio_manager.h"
#include "framework/project_test.h"

namespace framework {
namespace {

using testing::ElementsAre;

class Audio : public testing_support::ProjectTest {
 protected:
  // Called by each test instead of SetUp, so that a test can store settings before the manager
  // reads them.
  void Start() {
    Boot();
    audio = AudioManager::Instance();
    sounds = audio->GetNode()->Find("Sounds")->Get<engine::AudioSource>();
    music = audio->GetNode()->Find("Music")->Get<engine::AudioSource>();
  }
  std::vector<std::string> Played() {
    Step();
    std::vector<std::string> names;
    for (const auto& output : engine::Global<engine::Outputs>().Take()) {
      if (output.kind == engine::OutputKind::Sound) names.push_back(output.name);
    }
    return names;
  }

  engine::Ref<AudioManager> audio;
  engine::Ref<engine::AudioSource> sounds, music;
};

TEST_F(Audio, ACooldownDropsEverySoundAndStandsStillInAPause) {
  Start();
  // An unknown name must not start its cooldown of 9 seconds, or Grasp would be dropped too.
  audio->PlaySound("Unknown", 1, 9);
  audio->PlaySound("Grasp");
  audio->PlaySound("EnemyHit", 1.5f, 0.5f);
  audio->PlaySound("Throw");
  EXPECT_THAT(Played(), ElementsAre("Grasp", "EnemyHit"));
  EXPECT_EQ(sounds->pitch, 1.5f);
  engine::Time::SetScale(0);
  // A full second passes at scale 0, yet the half-second cooldown is still running.
  StepSeconds(1);
  EXPECT_TRUE(audio->IsCooldown());
  engine::Time::SetScale(1);
  StepSeconds(0.5f);

  audio->PlaySound("Grasp");
  EXPECT_TRUE(sounds->IsPlaying()) << "A loaded clip starts inside the call";
  // The name is not matched against the clip: Grasp stops all the same.
  audio->StopSound("Anything");
  EXPECT_FALSE(sounds->IsPlaying());
  audio->CanPlay = false;
  audio->PlaySound("Throw");
  audio->PlayMusic("BGM", 0);
  EXPECT_THAT(Played(), ElementsAre("Grasp"));
}

TEST_F(Audio, AMusicChangeTakesOverFromWhereTheLastOneWas) {
  Start();
  audio->PlayMusic("BGM", 2);
  StepSeconds(1);
  EXPECT_NEAR(music->volume, 0.5f, 0.05f);
  EXPECT_TRUE(music->loop);

  audio->PlayMusic("Unknown", 1);
  // The new fade starts from 0.5, not from full volume, so half of its one second leaves 0.25.
  StepSeconds(0.5f);
  EXPECT_NEAR(music->volume, 0.25f, 0.05f);
  StepSeconds(2);
  EXPECT_FALSE(music->IsPlaying());
  EXPECT_EQ(music->volume, 0);

  audio->PlayMusic("BGM", 0);
  EXPECT_TRUE(music->IsPlaying());
  Step();
  EXPECT_EQ(music->volume, 1);
}

TEST_F(Audio, TheSwitchesAreStoredAndOnlyMute) {
  // A stored 2 counts as off, just as the 0 written by MuteMusic does.
  Store().SetInt("AudioManager_IsSoundActive", 2);
  Start();
  EXPECT_TRUE(sounds->mute);
  EXPECT_FALSE(music->mute);
  audio->PlaySound("Grasp", 1, 1);
  // A muted sound still counts as played and starts its cooldown.
  EXPECT_TRUE(audio->IsCooldown());

  audio->UnMuteSounds();
  audio->MuteMusic();
  EXPECT_FALSE(sounds->mute);
  EXPECT_TRUE(music->mute);
  // The default of 1 makes the check fail if nothing was stored.
  EXPECT_EQ(Store().GetInt("AudioManager_IsMusicActive", 1), 0);
}

TEST_F(Audio, AButtonPlaysItsSound) {
  Start();
  Spawn(R"({"components": {"Button": {}, "ButtonClickSound": {"soundName": "ButtonClick"}}})", &Project())
      ->Get<engine::Button>()
      ->clicked.Raise();
  EXPECT_THAT(Played(), ElementsAre("ButtonClick"));
}

}  // namespace
}  // namespace framework
