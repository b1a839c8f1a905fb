/*
 * Stores a module's description and passes its configs, installer and validator to the container.
 * Installing is split in two so that `LoaderConfigs` can bind the configs of every module before
 * it runs the first installer.
 */
#include "framework/modules/bootstrap/loading_module_config.h"

#include "framework/modules/bootstrap/configs_installer.h"

namespace framework {

void SceneLoadingSettings::Describe(engine::Fields& fields) {
  fields("m_name", m_name);
  fields("m_mode", m_mode);
}

void LoadingModuleConfig::Describe(engine::Fields& fields) {
  fields("m_validator", m_validator);
  fields("m_installer", m_installer);
  fields("m_configs", m_configs);
  fields("m_name", m_name);
  fields("m_loadMode", m_loadMode);
  fields("m_scenes", m_scenes);
  fields("m_moduleRef", m_moduleRef);
}

void LoadingModuleConfig::Inject(engine::Container& container) {
  // The validator is not bound here, so it gets its services through this config's own injection.
  if (m_validator) container.InjectInto(*m_validator);
}

void LoadingModuleConfig::InstallConfigs(engine::Container& container) const {
  ConfigsInstaller::InstallBindings(container, m_configs);
}

void LoadingModuleConfig::InstallBindings(engine::Container& container) const {
  if (m_installer) m_installer->InstallBindings(container);
}

}  // namespace framework
