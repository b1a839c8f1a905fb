#pragma once

#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/field.h"

namespace framework {

/// The rule by which a remote text becomes a field's value. Numbers read the same in every locale. Where the field
/// declares a range (`FieldOptions::min` and `max`), a number beyond it does not parse: not a lone number, nor one
/// inside JSON.
class RemoteField {
 public:
  /// The rule for a field of that type.
  static std::unique_ptr<RemoteField> For(const engine::Field& field);

  virtual ~RemoteField() = default;
  /// Null when the text does not parse; else a new value of the field's type.
  virtual std::shared_ptr<void> TryParse(std::string_view text) const = 0;
  /// What the text must be, for a warning: "a whole number from 0 to 100".
  virtual std::string Expected() const = 0;

 protected:
  RemoteField(double min, double max) : min(min), max(max) {}

  bool Within(double number) const { return number >= min && number <= max; }
  /// " from 0 to 100", " of at least 1", or nothing for a field without a range.
  std::string RangeText() const;

  double min = -std::numeric_limits<double>::infinity();
  double max = std::numeric_limits<double>::infinity();
};

/// For `int` fields.
class RemoteIntField final : public RemoteField {
 public:
  RemoteIntField(double min, double max) : RemoteField(min, max) {}
  std::shared_ptr<void> TryParse(std::string_view text) const override;
  std::string Expected() const override;
};

/// For `float` fields. It refuses what a float cannot hold.
class RemoteFloatField final : public RemoteField {
 public:
  RemoteFloatField(double min, double max) : RemoteField(min, max) {}
  std::shared_ptr<void> TryParse(std::string_view text) const override;
  std::string Expected() const override;
};

/// For fields of any other type. Unknown members are passed over; the text "null" is refused.
class RemoteJSONField final : public RemoteField {
 public:
  RemoteJSONField(const engine::FieldType& objectType, double min, double max)
      : RemoteField(min, max), ObjectType(objectType) {}
  std::shared_ptr<void> TryParse(std::string_view text) const override;
  std::string Expected() const override;

 private:
  const engine::FieldType& ObjectType;
};

}  // namespace framework
