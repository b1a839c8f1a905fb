/*
 * Registers the distributor's types with the engine in one call.
 */
#include "flow/distributor/distributor_types.h"

#include "engine/assets/registry.h"
#include "flow/distributor/distributor_installer.h"
#include "flow/distributor/gm_planel.h"
#include "flow/distributor/native_ad_manger.h"
#include "flow/distributor/result_panel_qx.h"
#include "flow/distributor/stand_in_distributor.h"

namespace flow {

void RegisterDistributorTypes(engine::Registry& registry) {
  // `IDistributor` itself is not listed: it is abstract, so no object of it can be made.
  registry.Add<DistributorInstaller, DistributorConfig, StandInDistributor>();
  registry.Add<NativeAdManger, GMPlanel, ResultPanelQx>();
}

}  // namespace flow
