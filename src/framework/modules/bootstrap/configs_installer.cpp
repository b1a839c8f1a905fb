/*
 * Goes through the configs in list order, binds each existing instance and queues it for injection
 * instead of injecting it on the spot.
 */
#include "framework/modules/bootstrap/configs_installer.h"

namespace framework {

void ConfigsInstaller::InstallBindings(engine::Container& container,
                                       const std::vector<std::shared_ptr<engine::Config>>& configs) {
  for (const auto& config : configs) {
    container.BindInstance(config).WithInterfaces();
    container.QueueForInject(config.get());
  }
}

}  // namespace framework
