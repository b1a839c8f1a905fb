#pragma once

#include <memory>
#include <vector>

#include "engine/inject/context.h"
#include "framework/core/waiters/order.h"
#include "framework/core/waiters/waiter.h"

namespace framework {

/// The config "CoreLoaderConfigs": the start-up waiters that are configs, and the installer templates of the project.
class CoreLoaderConfigs final : public engine::AssetInstaller, public IOrder {
 public:
  /// The start-up hook that has the project context install `CoreInstaller`, this config and its templates.
  static void HookIntoProjectContext();

  void Describe(engine::Fields& fields) override;
  int Order() const override { return -100; }
  void InstallBindings(engine::Container& container) override;

  /// A waiter is listed once.
  void AddWaiter(const std::shared_ptr<Waiting>& waiter);
  void RemoveWaiter(const std::shared_ptr<Waiting>& waiter) { std::erase(m_waiters, waiter); }
  const std::vector<std::shared_ptr<Waiting>>& Waiters() const { return m_waiters; }
  const std::vector<engine::TemplateOf<engine::Installer>>& TemplateInstallers() const { return m_templateInstallers; }

 private:
  std::vector<std::shared_ptr<Waiting>> m_waiters;
  std::vector<engine::TemplateOf<engine::Installer>> m_templateInstallers;
};

}  // namespace framework
