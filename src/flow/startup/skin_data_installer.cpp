#include "flow/startup/skin_data_installer.h"

#include "engine/assets/fields.h"
#include "gameplay/skins/skin_data.h"
#include "gameplay/skins/skins_default_data_controller.h"

namespace flow {

void SkinDataInstaller::Describe(engine::Fields& fields) {
  fields("skinsConfig", skinsConfig);
  fields("skinsProgressConfig", skinsProgressConfig);
}

void SkinDataInstaller::InstallBindings(engine::Container& container) {
  container.BindInstance(skinsConfig);
  container.BindInstance(skinsProgressConfig);
  framework::DataModelBase::BindData<gameplay::SkinData>(container);
  container.Bind<gameplay::SkinsDefaultDataController>();
}

}  // namespace flow
