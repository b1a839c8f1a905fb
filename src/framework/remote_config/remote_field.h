#pragma once

#include <memory>
#include <string_view>

#include "engine/assets/field.h"

namespace framework {

/// The rule by which a remote text becomes a field's value. Numbers read the same in every locale.
class RemoteField {
 public:
  /// The rule for a field of that type.
  static std::unique_ptr<RemoteField> For(const engine::Field& field);

  virtual ~RemoteField() = default;
  /// Null when the text does not parse; else a new value of the field's type.
  virtual std::shared_ptr<void> TryParse(std::string_view text) const = 0;
  /// What the text must be, for a warning: "a whole number".
  virtual std::string_view Expected() const = 0;
};

/// For `int` fields.
class RemoteIntField final : public RemoteField {
 public:
  std::shared_ptr<void> TryParse(std::string_view text) const override;
  std::string_view Expected() const override { return "a whole number of 32 bits"; }
};

/// For `float` fields. It refuses what a float cannot hold.
class RemoteFloatField final : public RemoteField {
 public:
  std::shared_ptr<void> TryParse(std::string_view text) const override;
  std::string_view Expected() const override { return "a number that a float can hold"; }
};

/// For fields of any other type. Unknown members are passed over; the text "null" is refused.
class RemoteJSONField final : public RemoteField {
 public:
  explicit RemoteJSONField(const engine::FieldType& objectType) : ObjectType(objectType) {}
  std::shared_ptr<void> TryParse(std::string_view text) const override;
  std::string_view Expected() const override { return "JSON of the field's type"; }

 private:
  const engine::FieldType& ObjectType;
};

}  // namespace framework
