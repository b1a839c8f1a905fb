#pragma once

#include <memory>

#include "engine/inject/container.h"
#include "framework/core/commands/abstract_command.h"

namespace engine {
struct AudioClip;
class AudioSource;
}  // namespace engine

namespace framework {

struct AudioConfig;

/// Plays a clip once, over whatever the source is playing. It completes with true even if the clip does not load.
class PlaySoundCommand final : public AbstractCommand {
 public:
  using Factory = engine::Factory<PlaySoundCommand, engine::Ref<engine::AudioSource>, AudioConfig&, float>;

  PlaySoundCommand(engine::Ref<engine::AudioSource> audioSource, AudioConfig& audioConfig, float pitch)
      : _audioSource(audioSource), _audioConfig(audioConfig), _pitch(pitch) {}

 private:
  void OnExecute() override;
  void Play(const std::shared_ptr<engine::AudioClip>& clip);

  engine::Ref<engine::AudioSource> _audioSource;
  AudioConfig& _audioConfig;
  float _pitch;
};

/// Fades a source's track out and another in, each over the fade time in scaled seconds. Without a config the source
/// is left silent.
class ChangeMusicCommand final : public AbstractCommand {
 public:
  using Factory = engine::Factory<ChangeMusicCommand, engine::Ref<engine::AudioSource>, AudioConfig*, float>;

  ChangeMusicCommand(engine::Ref<engine::AudioSource> audioSource, AudioConfig* audioConfig, float fadeTime)
      : _audioSource(audioSource), _audioConfig(audioConfig), m_fadeTime(fadeTime) {}

  /// Leaves the source as it is now; the command never completes.
  void Stop();

 private:
  void OnExecute() override { _disposable = Start(Change()); }
  engine::Task Change();
  engine::Task Fade(float from, float to);

  engine::Ref<engine::AudioSource> _audioSource;
  AudioConfig* _audioConfig;
  float m_fadeTime;
  engine::Routine _disposable;
};

}  // namespace framework
