#pragma once

#include "engine/inject/context.h"

namespace framework {

/// The first installer of the project: signals, commands, storage, ads, analytics and the start-up waiters.
class CoreInstaller final : public engine::IInstaller {
 public:
  void InstallBindings(engine::Container& container) override;
};

/// What the module system stands on: the data models, the factories of its commands, assets, and the proxies in front
/// of ads and analytics.
class MetaCoreInstaller final : public engine::IInstaller {
 public:
  void InstallBindings(engine::Container& container) override;
};

}  // namespace framework
