/*
 * Turns requests by name into commands on two audio sources, one for all sounds and one for music.
 * A sound comes by direct call or as a signal, and both ways pass the same checks. The switches
 * have no field of their own: they are read from the preferences, and a change is stored first and
 * then copied to the mute flags. `Inject` has to run before `OnWake`, which already uses the
 * signal bus.
 */
#include "framework/modules/audio/audio_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/core/global.h"
#include "engine/platform/preferences.h"
#include "framework/modules/audio/audio_database.h"

namespace framework {
namespace {

constexpr std::string_view kSoundKey = "AudioManager_IsSoundActive";
constexpr std::string_view kMusicKey = "AudioManager_IsMusicActive";

struct TheAudioManager {
  engine::Ref<AudioManager> _instance;
};

// A key that was never stored reads as 1, so both switches start on.
bool IsOn(std::string_view key) { return engine::Global<engine::Preferences>().GetInt(key, 1) == 1; }

}  // namespace

engine::Ref<AudioManager> AudioManager::Instance() { return engine::Global<TheAudioManager>()._instance; }

void AudioManager::Describe(engine::Fields& fields) {
  fields("soundsSource", soundsSource);
  fields("musicSource", musicSource);
}

void AudioManager::Inject(engine::Container& container) {
  m_signalBus = container.Resolve<engine::SignalBus>();
  m_audioDatabase = container.Resolve<IAudioDatabase>();
  m_playSoundFactory = container.Resolve<PlaySoundCommand::Factory>();
  m_changeMusicFactory = container.Resolve<ChangeMusicCommand::Factory>();
}

void AudioManager::OnWake() {
  engine::Global<TheAudioManager>()._instance = this;
  m_signalBus->Subscribe(this, &AudioManager::OnPlaySoundSignal);
  musicSource->loop = true;
  ApplySwitches();
}

void AudioManager::OnFrame() {
  // The last step may go below zero, which counts as over: 0.01 left minus a frame of 0.016 gives
  // -0.006, and `IsCooldown` is false.
  if (IsCooldown()) _cooldown -= engine::Time::Delta();
}

void AudioManager::PlaySound(std::string_view soundName, float pitch, float cooldown) {
  if (IsCooldown() || !CanPlay || soundName.empty()) return;
  AudioConfig* config = m_audioDatabase->GetSoundByName(soundName);
  if (!config) return;
  m_playSoundFactory->Create(soundsSource, *config, pitch)->Execute();
  // Reached only when a sound was started, so a dropped request or an unknown name begins no
  // cooldown.
  if (cooldown > 0) _cooldown = cooldown;
}

void AudioManager::OnPlaySoundSignal(const PlaySoundSignal& signal) {
  PlaySound(signal.SoundName, signal.Pitch, signal.Cooldown);
}

void AudioManager::StopSound(std::string_view) { soundsSource->Stop(); }

void AudioManager::PlayMusic(std::string_view musicName, float fadeTime) {
  if (!CanPlay) return;
  if (m_changeMusicCommand) m_changeMusicCommand->Stop();
  const auto change = m_changeMusicFactory->Create(musicSource, m_audioDatabase->GetSoundByName(musicName), fadeTime);
  m_changeMusicCommand = change;
  // The command is stored and the handler attached before `Execute`, so a change that completes at
  // once still clears the field. In the other order a finished command would stay there for the
  // next call to stop. The local `change` keeps its own hold on the command when the handler drops
  // the field.
  change->Completed.Add(this, [this] { m_changeMusicCommand = nullptr; });
  change->Execute();
}

bool AudioManager::IsSoundActive() const { return IsOn(kSoundKey); }
bool AudioManager::IsMusicActive() const { return IsOn(kMusicKey); }
void AudioManager::SetSoundActive(bool active) { SetSwitch(kSoundKey, active); }
void AudioManager::SetMusicActive(bool active) { SetSwitch(kMusicKey, active); }

void AudioManager::SetSwitch(std::string_view key, bool on) {
  engine::Global<engine::Preferences>().SetInt(key, on ? 1 : 0);
  ApplySwitches();
}

void AudioManager::ApplySwitches() {
  soundsSource->mute = !IsSoundActive();
  musicSource->mute = !IsMusicActive();
}

}  // namespace framework
