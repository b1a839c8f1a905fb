/*
 * Binds the template-made audio manager and the database under their interfaces, and adds the
 * sound signal and the two command factories that `AudioManager::Inject` resolves.
 */
#include "framework/modules/audio/audio_installer.h"

namespace framework {

void AudioInstaller::Describe(engine::Fields& fields) {
  fields("audioManagerTemplate", audioManagerTemplate);
  fields("audioDatabase", audioDatabase);
}

void AudioInstaller::InstallBindings(engine::Container& container) {
  container.Bind<AudioManager>().As<IAudioManager>().FromTemplate(audioManagerTemplate).Eager();
  container.BindInstance(audioDatabase).As<IAudioDatabase>();
  container.DeclareSignal<PlaySoundSignal>();
  container.Bind<PlaySoundCommand::Factory>();
  container.Bind<ChangeMusicCommand::Factory>();
}

}  // namespace framework
