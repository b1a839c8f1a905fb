#pragma once

#include <memory>

#include "engine/inject/context.h"
#include "framework/core/commands/action_command.h"
#include "framework/core/waiters/order.h"
#include "framework/core/waiters/waiter.h"
#include "framework/modules/geo/ip_api_service.h"

namespace framework {

/// Holds start-up until the geo lookup has ended, one way or another. It never fails.
class IpApiWaiter final : public engine::Object, public IWaiter, public IOrder {
 public:
  void Inject(engine::Container& container) override;
  int Order() const override { return -3000; }
  std::shared_ptr<AbstractCommand> GetWaiter() override {
    return m_commandFactory->Create({this, &IpApiWaiter::LookUp});
  }

 private:
  void LookUp(const ActionCommand::Done& done);

  engine::Ref<ActionCommand::Factory> m_commandFactory;
  engine::Ref<IpApiService> m_ipApiService;
};

/// Adds the geo lookup to the project's start-up.
class IpApiInstaller final : public engine::Installer {
 public:
  void Describe(engine::Fields& fields) override { fields("m_ipApiConfig", m_ipApiConfig); }
  void InstallBindings(engine::Container& container) override;

 private:
  std::shared_ptr<IpApiConfig> m_ipApiConfig;
};

}  // namespace framework
