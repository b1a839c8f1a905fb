/*
 * Adds the core installer, a required config and that config's templates to the project context
 * through a pre-install hook. The hook's lambda shares ownership of the config, which therefore
 * outlives the function that loaded it. When installed, the config binds itself and its waiters.
 */
#include "framework/modules/bootstrap/core_loader_configs.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "framework/modules/bootstrap/core_installers.h"

namespace framework {

void CoreLoaderConfigs::HookIntoProjectContext() {
  // Loaded here, where a missing or broken file stops the boot.
  const auto configs = engine::Assets::Require<CoreLoaderConfigs>("CoreLoaderConfigs");
  engine::ProjectContext::PreInstall().Add(engine::ProjectContext::HookOwner(), [configs](engine::Context& project) {
    project.plainInstallers.insert(project.plainInstallers.begin(), std::make_shared<CoreInstaller>());
    project.assetInstallers.push_back(configs);
    // Sorted after the addition, so the place follows `Order()`, -100 here and -50 for
    // `LoaderConfigs`, and not which hook ran first.
    OrderExtension::Sort(project.assetInstallers);
    std::ranges::copy(configs->m_templateInstallers, std::back_inserter(project.templateInstallers));
    OrderExtension::Sort(project.templateInstallers);
  });
}

void CoreLoaderConfigs::Describe(engine::Fields& fields) {
  fields("m_waiters", m_waiters);
  fields("m_templateInstallers", m_templateInstallers);
}

void CoreLoaderConfigs::InstallBindings(engine::Container& container) {
  container.BindInstance(this);
  for (const auto& waiter : m_waiters) {
    container.BindInstance(waiter).As<IWaiter>();
    // The container did not make the waiters, so they have to be queued to get their services.
    container.QueueForInject(waiter.get());
  }
}

void CoreLoaderConfigs::AddWaiter(const std::shared_ptr<Waiting>& waiter) {
  // Compares pointers, so two separate waiters with equal settings are both listed.
  if (std::ranges::count(m_waiters, waiter) == 0) m_waiters.push_back(waiter);
}

}  // namespace framework
