/*
 * Binds the skin configs first, then the player's skin data and the models that work with them.
 */
#include "flow/startup/skin_data_installer.h"

#include "engine/assets/fields.h"
#include "flow/screens/skins/reward_skin_model.h"
#include "flow/screens/skins/shop_model.h"
#include "gameplay/skins/skin_data.h"
#include "gameplay/skins/skins_default_data_controller.h"

namespace flow {

void SkinDataInstaller::Describe(engine::Fields& fields) {
  fields("skinsConfig", skinsConfig);
  fields("skinsProgressConfig", skinsProgressConfig);
}

void SkinDataInstaller::InstallBindings(engine::Container& container) {
  // The configs are bound as ready instances: they are content read through `Describe`, so the
  // container has nothing to construct.
  container.BindInstance(skinsConfig);
  container.BindInstance(skinsProgressConfig);
  framework::DataModelBase::BindData<gameplay::SkinData>(container);
  container.Bind<gameplay::SkinsDefaultDataController>();
  container.Bind<ShopModel>();
  container.Bind<RewardSkinModel>();
}

}  // namespace flow
