#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/inject/container.h"
#include "framework/assets/asset_reference.h"
#include "framework/modules/base/module_show_validator.h"
#include "framework/modules/bootstrap/scriptable_module_installer.h"

namespace framework {

/// Names a module's template, whose top node has a `NodeContext` and a `TemplateModuleInstaller`.
using ModuleAssetReference = AssetReference<engine::Template>;

struct SceneLoadingSettings {
  void Describe(engine::Fields& fields);

  std::string m_name;
  engine::LoadSceneMode m_mode = engine::LoadSceneMode::Additive;
};

/// Says what a module is made of and when it is loaded. With a template it is loaded from that, else from its scenes.
class LoadingModuleConfig final : public engine::Config {
 public:
  enum class Mode { None = 0, LoadOnStart = 2, UnloadOnHide = 4, All = 6 };

  void Describe(engine::Fields& fields) override;
  void Inject(engine::Container& container) override;

  const std::string& Name() const { return m_name; }
  Mode LoadMode() const { return m_loadMode; }
  const std::vector<SceneLoadingSettings>& Scenes() const { return m_scenes; }
  ModuleAssetReference& ModuleRef() { return m_moduleRef; }

  bool LoadOnStart() const { return Has(Mode::LoadOnStart); }
  bool UnloadOnHide() const { return Has(Mode::UnloadOnHide); }
  bool IsAssetRefValid() const { return m_moduleRef.IsValid(); }
  bool IsCanShow(const ModuleArgs& args) const { return !m_validator || m_validator->CanShow(args); }

  void InstallConfigs(engine::Container& container) const;
  void InstallBindings(engine::Container& container) const;

 private:
  friend struct LoadingModuleConfigExt;

  bool Has(Mode flag) const { return (static_cast<int>(m_loadMode) & static_cast<int>(flag)) != 0; }

  std::shared_ptr<ModuleShowValidator> m_validator;
  std::shared_ptr<ScriptableModuleInstaller> m_installer;
  std::vector<std::shared_ptr<engine::Config>> m_configs;
  /// The name of the class of the module's logic root.
  std::string m_name = "ModuleName";
  Mode m_loadMode = Mode::UnloadOnHide;
  std::vector<SceneLoadingSettings> m_scenes;
  ModuleAssetReference m_moduleRef;
};

}  // namespace framework
