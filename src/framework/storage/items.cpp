#include "framework/storage/items.h"

namespace framework {

void Item::Describe(engine::Fields& fields) {
  fields("Id", id);
  // Stored twice; "Value" is the copy that counts, and the holder sets the reactive one from it after a load.
  fields("ReactiveValue", reactiveValue, {.readOnly = true});
  // Coins cannot be owed; other items can, as taking more than there is leaves less than none.
  const bool coins = dynamic_cast<const CoinsCurrency*>(this) != nullptr;
  fields("Value", _value, {.min = coins ? 0 : -kMostValue, .max = kMostValue});
}

void Item::SetValue(double value) {
  _value = value;
  reactiveValue.Set(value);
}

void AbstractCurrency::Describe(engine::Fields& fields) {
  fields("IsEquipable", isEquipable);
  Item::Describe(fields);
}

CoinsCurrency::CoinsCurrency(double value) {
  SetId("Coins");
  SetValue(value);
}

}  // namespace framework
