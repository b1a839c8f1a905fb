#pragma once

#include <memory>
#include <string>

#include "engine/assets/registry.h"
#include "engine/inject/container.h"
#include "framework/storage/data_commands.h"
#include "framework/storage/storage.h"

namespace framework {

/// A service that owns one stored record. Start-up loads those of the project container; any other is loaded by its
/// owner. Whoever changes the record saves it. Derive from `DataModel<T>`.
class DataModelBase : public engine::Object, public IPersistence {
 public:
  /// Binds a new model under its own class and as a data model.
  template <std::derived_from<DataModelBase> T>
  static void BindData(engine::Container& container) {
    BindData(container, std::make_shared<T>());
  }
  static void BindData(engine::Container& container, std::shared_ptr<DataModelBase> model);

  void Inject(engine::Container& container) override;

  // Both have completed when they return.
  virtual std::shared_ptr<SaveDataCommand> Save();
  virtual std::shared_ptr<LoadDataCommand> Load();
  /// A load command that has not been executed.
  std::shared_ptr<LoadDataCommand> GetLoader();

  /// Carries on with the present record as if a load had brought it.
  virtual void KeepPersistence() = 0;

 private:
  engine::Ref<SaveDataCommand::Factory> _saveDataCommandFactory;
  engine::Ref<LoadDataCommand::Factory> _loadDataCommandFactory;
};

/// A model whose record is a `T`: any class with a `Describe`, whose default values are those of a new player.
///
///   class SkinData : public DataModel<SkinRecord> {
///    public:
///     SkinData() : DataModel("AssetsContent.Scripts.Game.Skins.Data.SkinData") {}
///   };
template <class T>
class DataModel : public DataModelBase {
 public:
  /// Every load replaces the record, so keep neither it nor subscriptions to its reactive values across one.
  T& Data() const { return *data; }

  std::string FullTypeName() const final { return fullTypeName; }
  engine::Field Persistence() final { return AsField(*data); }
  void ReplacePersistence(const std::function<void(const engine::Field&)>& fill) final {
    auto record = std::make_shared<T>();
    fill(AsField(*record));
    SetPersistence(std::move(record));
  }
  void KeepPersistence() final { SetPersistence(data); }

 protected:
  explicit DataModel(std::string fullTypeName) : fullTypeName(std::move(fullTypeName)) {}

  /// Every load ends here. An override calls it before it looks at `Data`.
  virtual void SetPersistence(std::shared_ptr<T> record) {
    // A handler of one of the old record's reactive values may be what caused this load.
    engine::KeepUntilFrameEnd(std::exchange(data, std::move(record)));
  }

 private:
  static engine::Field AsField(T& record) { return {"", &record, &engine::kFieldType<T>, {}}; }

  std::string fullTypeName;
  std::shared_ptr<T> data = std::make_shared<T>();
};

/// The record of a model that stores nothing yet. It is written as "{}".
struct EmptyRecord {
  void Describe(engine::Fields&) {}
};

/// Marks a model that start-up binds in the project container without any installer naming it.
class IAutoBindDataModel {
 public:
  virtual ~IAutoBindDataModel() = default;

  /// Makes a marked class known. Call it where its layer registers its types.
  template <std::derived_from<DataModelBase> T>
    requires std::derived_from<T, IAutoBindDataModel>
  static void Register(engine::Registry& registry) {
    registry.AddStored<IAutoBindDataModel, T>(engine::ClassName(typeid(T)));
  }
  /// Binds one of every registered class, in the order of registration.
  static void BindAll(engine::Container& container);
};

}  // namespace framework
