#pragma once

#include "framework/modules/bootstrap/template_installer.h"

namespace flow {

class IDistributor;
class NativeAdManger;

/// Binds the distributor's service and the bridge to it. To ship with a real distributor, name a template here whose
/// top node implements `IDistributor`.
class DistributorInstaller final : public framework::TemplateInstallerBase {
 public:
  void Describe(engine::Fields& fields) override;
  void InstallBindings(engine::Container& container) override;

 private:
  engine::TemplateOf<IDistributor> service;
  engine::TemplateOf<NativeAdManger> bridge;
};

}  // namespace flow
