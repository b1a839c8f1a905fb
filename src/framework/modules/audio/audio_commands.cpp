/*
 * Carries out the audio commands. A sound is handed to the source once its clip has loaded, while
 * a change of music runs as a coroutine over several frames, which `Stop` can break off.
 */
#include "framework/modules/audio/audio_commands.h"

#include "engine/audio/audio_source.h"
#include "framework/modules/audio/audio_database.h"

namespace framework {

void PlaySoundCommand::OnExecute() {
  AssetRefLoadExtension::TryLoadOrCallback(_audioConfig.audioClip, this, &PlaySoundCommand::Play);
}

void PlaySoundCommand::Play(const std::shared_ptr<engine::AudioClip>& clip) {
  // The source is checked only when the clip arrives, as it may be gone by then.
  if (_audioSource) {
    _audioSource->pitch = _pitch;
    _audioSource->PlayOneShot(clip, _audioConfig.volume);
  }
  OnCompleted(true);
}

void ChangeMusicCommand::Stop() {
  _disposable.Stop();
  Release();
}

engine::Task ChangeMusicCommand::Change() {
  std::shared_ptr<engine::AudioClip> clip;
  // Loaded before the fade, so that the old track plays on while the new one is fetched.
  if (_audioConfig) clip = co_await _audioConfig->audioClip.LoadAssetAsync();
  if (_audioSource->clip && _audioSource->IsPlaying()) co_await Fade(_audioSource->volume, 0);
  _audioSource->Stop();
  _audioSource->volume = 0;
  _audioSource->clip = clip;
  if (clip) {
    _audioSource->Play();
    co_await engine::NextFrame();
    co_await Fade(0, _audioConfig->volume);
    // With a fade time of 0 the loop in `Fade` does not run at all, and the track would stay at
    // volume 0 without this line.
    _audioSource->volume = _audioConfig->volume;
  }
  OnCompleted(true);
}

engine::Task ChangeMusicCommand::Fade(float from, float to) {
  for (float time = 0; time < m_fadeTime;) {
    time += engine::Time::Delta();
    _audioSource->volume = engine::Lerp(from, to, time / m_fadeTime);
    co_await engine::NextFrame();
  }
}

}  // namespace framework
