/*
 * Binds data models into the container and runs their save and load commands. The commands come
 * from factories that `Inject` resolves, so a model can neither save nor load before it has been
 * injected.
 */
#include "framework/storage/data_model.h"

#include "engine/core/global.h"

namespace framework {

void DataModelBase::BindData(engine::Container& container, std::shared_ptr<DataModelBase> model) {
  // The raw pointer is taken first, because the move below leaves `model` empty.
  container.QueueForInject(model.get());
  container.BindInstance(std::move(model));
}

void DataModelBase::Inject(engine::Container& container) {
  _saveDataCommandFactory = container.Resolve<SaveDataCommand::Factory>();
  _loadDataCommandFactory = container.Resolve<LoadDataCommand::Factory>();
}

std::shared_ptr<SaveDataCommand> DataModelBase::Save() {
  auto command = _saveDataCommandFactory->Create(this);
  command->Execute();
  return command;
}

std::shared_ptr<LoadDataCommand> DataModelBase::Load() {
  auto command = GetLoader();
  command->Execute();
  return command;
}

std::shared_ptr<LoadDataCommand> DataModelBase::GetLoader() { return _loadDataCommandFactory->Create(this); }

void IAutoBindDataModel::BindAll(engine::Container& container) {
  for (const auto& type : engine::Global<engine::Registry>().storedTypes) {
    // The list also holds classes stored under other interfaces, which are no data models.
    if (type.declared != typeid(IAutoBindDataModel)) continue;
    // The cast is unchecked and relies on `Register` admitting only classes derived from
    // `DataModelBase`.
    DataModelBase::BindData(container, std::static_pointer_cast<DataModelBase>(std::shared_ptr(type.make())));
  }
}

}  // namespace framework
