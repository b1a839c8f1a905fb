/*
 * Turns a module's config into loading work and carries it out. The config command fills a
 * sequence with either one template command or a scene command per listed scene, and completes as
 * that sequence does. Scene loads go through the engine's scene loader with optional extra
 * bindings, while a template is loaded as an asset and instantiated with the injected container.
 */
#include "framework/modules/commands/load_module_commands.h"

#include "framework/modules/registry/module_parts.h"

namespace framework {

void LoadSceneCommand::OnExecute() {
  const auto load = engine::Scenes::LoadAsync(m_sceneSettings.m_name, m_sceneSettings.m_mode, ExtraBindingsFunc());
  load->done.Then(this, Completion());
}

engine::ExtraBindings LoadModuleSceneCommand::ExtraBindingsFunc() const {
  // Captures nothing, so it stays valid even if the command is gone when the scene arrives.
  return [](engine::Container& container, engine::Scene& scene) { InstallModuleParts(container, scene.Roots()); };
}

void LoadModuleTemplateCommand::OnExecute() {
  moduleRef.LoadAssetAsync().Then(this, [this](const std::shared_ptr<engine::Template>& source) {
    // A null source completes with false before Instantiate is tried; a throw inside Instantiate
    // ends as false through Guarded.
    OnCompleted(source && engine::Guarded([&] { Instantiate(*source); }));
  });
}

void LoadModuleTemplateCommand::Instantiate(const engine::Template& source) {
  // Checked on the prototype, so a wrongly built template is refused before an instance exists.
  if (!source.Prototype().Get<TemplateModuleInstaller>() || !source.Prototype().Get<engine::NodeContext>()) {
    throw engine::ContentError(source.assetKey + " needs a NodeContext and a TemplateModuleInstaller on its top node");
  }
  container->Instantiate(source);
}

void LoadModuleByConfigCommand::Inject(engine::Container& container) {
  _macroCommandsFactory = container.Resolve<MacroCommandsFactory>();
  _loadModuleSceneCommandFactory = container.Resolve<LoadModuleSceneCommand::Factory>();
  _loadModuleTemplateCommandFactory = container.Resolve<LoadModuleTemplateCommand::Factory>();
}

void LoadModuleByConfigCommand::OnExecute() {
  // Passing over counts as success.
  if (_onStart && !_config->LoadOnStart()) return OnCompleted(true);
  const auto sequence = _macroCommandsFactory->Create(MacroCommandType::Sequence);
  // A valid asset reference wins: the config's scenes are then ignored.
  if (_config->IsAssetRefValid()) {
    sequence->Add(_loadModuleTemplateCommandFactory->Create(_config->ModuleRef()));
  } else {
    for (const auto& scene : _config->Scenes()) sequence->Add(_loadModuleSceneCommandFactory->Create(scene));
  }
  CompleteWith(*sequence);
}

}  // namespace framework
