/*
 * Binds the distributor's service and its bridge to the templates named in the fields.
 */
#include "flow/distributor/distributor_installer.h"

#include "flow/distributor/native_ad_manger.h"

namespace flow {

void DistributorInstaller::Describe(engine::Fields& fields) {
  fields("service", service);
  fields("bridge", bridge);
}

void DistributorInstaller::InstallBindings(engine::Container& container) {
  // The function holds its own copy of the source, so it does not reach back into this installer
  // when it runs.
  container.Bind<IDistributor>().From(
      [source = service.source](engine::Container& owner) { return owner.Instantiate(*source)->Get<IDistributor>(); });
  BindTemplate(container, bridge);
}

}  // namespace flow
