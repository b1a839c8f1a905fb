#pragma once

#include <memory>
#include <vector>

#include "framework/core/commands/macro_commands.h"
#include "framework/modules/bootstrap/loading_module_config.h"

// Each of these completes with false, and an error line, when what it names cannot be loaded.
namespace framework {

/// Loads one scene, whose container becomes a child of the project's.
class LoadSceneCommand : public AbstractCommand {
 public:
  using Factory = engine::Factory<LoadSceneCommand, SceneLoadingSettings>;

  explicit LoadSceneCommand(SceneLoadingSettings sceneSettings) : m_sceneSettings(std::move(sceneSettings)) {}

 protected:
  /// What is bound in the new scene's container ahead of its own installers.
  virtual engine::ExtraBindings ExtraBindingsFunc() const { return {}; }

 private:
  void OnExecute() override;

  SceneLoadingSettings m_sceneSettings;
};

/// Loads a scene that holds a module, and binds the module's parts and state behaviours there.
class LoadModuleSceneCommand final : public LoadSceneCommand {
 public:
  using Factory = engine::Factory<LoadModuleSceneCommand, SceneLoadingSettings>;
  using LoadSceneCommand::LoadSceneCommand;

 private:
  engine::ExtraBindings ExtraBindingsFunc() const override;
};

/// Makes an instance of a module's template, in a context of its own that outlasts scene loads.
class LoadModuleTemplateCommand final : public AbstractCommand {
 public:
  using Factory = engine::Factory<LoadModuleTemplateCommand, ModuleAssetReference&>;

  /// `moduleRef` must stay in place until the command has been executed.
  explicit LoadModuleTemplateCommand(ModuleAssetReference& moduleRef) : moduleRef(moduleRef) {}
  void Inject(engine::Container& from) override { container = &from; }

 private:
  void OnExecute() override;
  void Instantiate(const engine::Template& source);

  ModuleAssetReference& moduleRef;
  engine::Ref<engine::Container> container;
};

/// Loads a module as its config says. At start-up it passes over one that is not marked to load then.
class LoadModuleByConfigCommand final : public AbstractCommand {
 public:
  using Factory = engine::Factory<LoadModuleByConfigCommand, std::shared_ptr<LoadingModuleConfig>, bool>;

  LoadModuleByConfigCommand(std::shared_ptr<LoadingModuleConfig> config, bool onStart)
      : _config(std::move(config)), _onStart(onStart) {}
  void Inject(engine::Container& container) override;

 private:
  void OnExecute() override;

  std::shared_ptr<LoadingModuleConfig> _config;
  bool _onStart;
  engine::Ref<MacroCommandsFactory> _macroCommandsFactory;
  engine::Ref<LoadModuleSceneCommand::Factory> _loadModuleSceneCommandFactory;
  engine::Ref<LoadModuleTemplateCommand::Factory> _loadModuleTemplateCommandFactory;
};

/// The base of a command `T` that loads plain scenes, one after another.
template <class T>
class InitModuleCommand : public AbstractCommand {
 public:
  using Factory = engine::Factory<T, std::vector<SceneLoadingSettings>>;

  explicit InitModuleCommand(std::vector<SceneLoadingSettings> scenes) : scenes(std::move(scenes)) {}
  void Inject(engine::Container& container) override {
    macroCommandsFactory = container.Resolve<MacroCommandsFactory>();
    loadSceneCommandFactory = container.Resolve<LoadSceneCommand::Factory>();
  }

  virtual bool IsDataRequired() const = 0;

 private:
  void OnExecute() override {
    const auto sequence = macroCommandsFactory->Create(MacroCommandType::Sequence);
    for (const SceneLoadingSettings& scene : scenes) sequence->Add(loadSceneCommandFactory->Create(scene));
    CompleteWith(*sequence);
  }

  std::vector<SceneLoadingSettings> scenes;
  engine::Ref<MacroCommandsFactory> macroCommandsFactory;
  engine::Ref<LoadSceneCommand::Factory> loadSceneCommandFactory;
};

}  // namespace framework
