#pragma once

#include <memory>

#include "engine/inject/context.h"
#include "framework/modules/audio/audio_database.h"
#include "framework/modules/audio/audio_manager.h"

namespace framework {

/// Makes the audio manager with its context, and binds what it needs.
class AudioInstaller final : public engine::Installer {
 public:
  void Describe(engine::Fields& fields) override;
  void InstallBindings(engine::Container& container) override;

 private:
  engine::TemplateOf<AudioManager> audioManagerTemplate;
  std::shared_ptr<AudioDatabase> audioDatabase;
};

}  // namespace framework
