#include "framework/storage/items.h"

namespace framework {

void Item::Describe(engine::Fields& fields) {
  fields("Id", id);
  fields("ReactiveValue", reactiveValue);
  fields("Value", _value);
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
