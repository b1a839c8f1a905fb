#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "framework/modules/audio/audio_commands.h"

namespace framework {

class IAudioDatabase;

/// Asks for a sound without knowing the audio manager. New code calls `PlaySound` instead.
struct PlaySoundSignal {
  std::string SoundName;
  float Pitch = 1;
  float Cooldown = 0;
};

/// Plays sounds and one looping piece of music, by their names in the audio database.
class IAudioManager {
 public:
  virtual ~IAudioManager() = default;

  /// An empty or unknown name plays nothing. For `cooldown` scaled seconds afterwards every sound is dropped.
  virtual void PlaySound(std::string_view soundName, float pitch = 1, float cooldown = 0) = 0;
  /// An unknown name fades the music out.
  virtual void PlayMusic(std::string_view musicName, float fadeTime) = 0;

  // The player's switches, which are stored. They mute; requests still run.
  virtual bool IsSoundActive() const = 0;
  virtual void SetSoundActive(bool active) = 0;
  virtual bool IsMusicActive() const = 0;
  virtual void SetMusicActive(bool active) = 0;

  // Older names for the switches.
  void MuteSounds() { SetSoundActive(false); }
  void MuteMusic() { SetMusicActive(false); }
  void UnMuteSounds() { SetSoundActive(true); }
  void UnMuteMusic() { SetMusicActive(true); }

  /// While false, requests are dropped; what is playing plays on.
  bool CanPlay = true;
};

/// The process's one audio manager. All sounds share one source, and so one pitch.
class AudioManager final : public engine::Component, public IAudioManager {
 public:
  /// Empty until the audio installer has made it.
  static engine::Ref<AudioManager> Instance();

  void Describe(engine::Fields& fields) override;
  void Inject(engine::Container& container) override;

  void PlaySound(std::string_view soundName, float pitch = 1, float cooldown = 0) override;
  /// Stops every sound, whatever the name.
  void StopSound(std::string_view soundName);
  void PlayMusic(std::string_view musicName, float fadeTime) override;
  bool IsCooldown() const { return _cooldown > 0; }

  bool IsSoundActive() const override;
  void SetSoundActive(bool active) override;
  bool IsMusicActive() const override;
  void SetMusicActive(bool active) override;

 private:
  void OnWake() override;
  void OnFrame() override;
  void OnPlaySoundSignal(const PlaySoundSignal& signal);
  void SetSwitch(std::string_view key, bool on);
  void ApplySwitches();

  engine::Ref<engine::SignalBus> m_signalBus;
  engine::Ref<IAudioDatabase> m_audioDatabase;
  engine::Ref<PlaySoundCommand::Factory> m_playSoundFactory;
  engine::Ref<ChangeMusicCommand::Factory> m_changeMusicFactory;
  engine::Ref<engine::AudioSource> soundsSource;
  engine::Ref<engine::AudioSource> musicSource;
  std::shared_ptr<ChangeMusicCommand> m_changeMusicCommand;
  float _cooldown = 0;
};

}  // namespace framework
