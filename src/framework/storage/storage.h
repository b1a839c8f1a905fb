#pragma once

#include <functional>
#include <string>

#include "engine/assets/field.h"
#include "engine/core/reactive.h"

namespace framework {

/// Something that holds one record, which is stored as JSON text.
class IPersistence {
 public:
  virtual ~IPersistence() = default;

  /// The dotted name that stored data knows this class by. Changing it orphans what players have saved.
  virtual std::string FullTypeName() const = 0;
  /// The record, to be written.
  virtual engine::Field Persistence() = 0;
  /// Replaces the record by a new default one that `fill` has read into. If `fill` throws, nothing changes.
  virtual void ReplacePersistence(const std::function<void(const engine::Field&)>& fill) = 0;

  /// The last load found nothing stored, and wrote the defaults first.
  bool JustCreate = false;
};

namespace IPersistenceExtensions {
inline std::string GetDefaultSaveKey(const IPersistence& persistence) { return persistence.FullTypeName(); }
}  // namespace IPersistenceExtensions

/// Keeps records under string keys. All work is done inside the call; the observables give their one value as soon as
/// they are subscribed to.
class IStorage {
 public:
  virtual ~IStorage() = default;

  /// Whether there is any text under the key.
  virtual engine::Observable<bool> HasProperty(const std::string& propertyName) = 0;
  /// Text that cannot be read is kept under the key plus ".unreadable" (then "-2", "-3"...), and the record is taken
  /// from the previous copy of the saved data if it can be read there; so is a record that is missing or empty. On
  /// false the object keeps its record.
  virtual engine::Observable<bool> Load(IPersistence& loadingObject, const std::string& keyName) = 0;
  virtual void Save(IPersistence& savingObject, const std::string& keyName) = 0;
};

/// Stores records in the preferences, as indented JSON. It leaves flushing them to the engine.
class Storage final : public engine::Object, public IStorage {
 public:
  static constexpr const char* kUnreadableSuffix = ".unreadable";

  engine::Observable<bool> HasProperty(const std::string& propertyName) override;
  engine::Observable<bool> Load(IPersistence& loadingObject, const std::string& keyName) override;
  void Save(IPersistence& savingObject, const std::string& keyName) override;

 private:
  /// Reads a record that is not in the saved data from the previous copy, and puts it back.
  static engine::Observable<bool> Recover(IPersistence& loadingObject, const std::string& keyName);
};

}  // namespace framework
