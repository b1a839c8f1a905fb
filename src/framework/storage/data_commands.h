#pragma once

#include "engine/inject/container.h"
#include "framework/core/commands/abstract_command.h"

namespace framework {

class DataModelBase;
class IStorage;

/// Writes a model's record under its default key. It completes, with true, inside `Execute`.
class SaveDataCommand final : public AbstractCommand {
 public:
  using Factory = engine::Factory<SaveDataCommand, engine::Ref<DataModelBase>>;

  explicit SaveDataCommand(engine::Ref<DataModelBase> model) : model(model) {}
  void Inject(engine::Container& container) override;

 private:
  void OnExecute() override;

  engine::Ref<DataModelBase> model;
  engine::Ref<IStorage> storage;
};

/// Reads a model's record, writing its defaults first if nothing is stored. It completes inside `Execute`: with
/// false if the stored text could not be read, which leaves the model usable with the record it had.
class LoadDataCommand final : public AbstractCommand {
 public:
  using Factory = engine::Factory<LoadDataCommand, engine::Ref<DataModelBase>>;

  explicit LoadDataCommand(engine::Ref<DataModelBase> model) : model(model) {}
  void Inject(engine::Container& container) override;

 private:
  void OnExecute() override;
  void CreateRecord();
  void ReadRecord(bool justCreated);

  engine::Ref<DataModelBase> model;
  engine::Ref<IStorage> storage;
  engine::Ref<SaveDataCommand::Factory> saveDataCommandFactory;
};

}  // namespace framework
