/*
 * Keeps the player's wallet, inventory and equipment in step with the loaded record. A load ends
 * in `SetPersistence`, which cleans the item lists, makes sure there is a wallet and ties
 * `coinsCount` to it, so that outside subscribers never hold on to a record that gets replaced.
 * Adding and taking items both end in `SetItemValue`, whose change reaches `coinsCount` through
 * the wallet's own reactive amount.
 */
#include "framework/storage/user.h"

#include <algorithm>

#include "engine/core/log.h"
#include "framework/core/util/string_utils.h"

namespace framework {
namespace {

template <class Predicate>
User::ItemPtr FindItem(const std::vector<User::ItemPtr>& items, Predicate matches) {
  const auto found = std::ranges::find_if(items, [&](const User::ItemPtr& item) { return matches(*item); });
  return found == items.end() ? nullptr : *found;
}

User::ItemPtr FindById(const std::vector<User::ItemPtr>& items, std::string_view id) {
  return FindItem(items, [id](const IItem& item) { return item.Id() == id; });
}

}  // namespace

User::User() : DataModel("Modules.Core.Modules.Scripts.Model.User.User") {}

void User::SetPersistence(std::shared_ptr<UserModel> record) {
  // The old record lives on until the end of the frame, so a subscription left on its wallet could
  // still push an outdated amount into `coinsCount`.
  m_coinsSubscriber.Dispose();
  DataModel::SetPersistence(std::move(record));
  // Nulls must go before anything else, as the loop below and the lookups dereference each entry
  // unchecked.
  std::erase(Data().Items, nullptr);
  std::erase(Data().EquippedItems, nullptr);
  // An item's reactive amount is not read back, but follows its "Value".
  for (const auto* items : {&Data().Items, &Data().EquippedItems}) {
    for (const ItemPtr& item : *items) item->SetValue(item->Value());
  }
  // Appended directly: merged into another class's item with the same id, the wallet would not be in the inventory.
  if (!GetItem<CoinsCurrency>()) Data().Items.push_back(std::make_shared<CoinsCurrency>());
  m_coinsSubscriber =
      GetItem<CoinsCurrency>()->ReactiveValue().Subscribe(this, [this](double coins) { coinsCount.Set(coins); });
  Data().AfterLoad();
}

// Until the first load the default record has no items, and so no wallet: that reads as 0.
double User::CoinsCount() const {
  const auto coins = GetItem<CoinsCurrency>();
  return coins ? coins->Value() : 0;
}

User::ItemPtr User::FindOfClass(const std::vector<ItemPtr>& items, const std::type_info& type) {
  return FindItem(items, [&](const IItem& item) { return IsOfClass(item, type); });
}

User::ItemPtr User::GetItem(std::string_view itemId) const { return FindById(Data().Items, itemId); }

void User::SetItemValue(IItem& item, double value) {
  // Also a NaN, which no count can be.
  if (dynamic_cast<const CoinsCurrency*>(&item) && !(value >= 0)) {
    engine::LogWarning("Coins cannot go below 0: the wallet holds 0 instead of {}", value);
    value = 0;
  }
  item.SetValue(value);
}

// Matches by id alone. With 5 owned, adding 3 leaves 8 in the owned object and `addItem` is not
// kept; otherwise the inventory shares `addItem` with the caller. It must not be null.
void User::AddItem(const ItemPtr& addItem, bool autoEquip, bool autoUnequip) {
  ItemPtr item = GetItem(addItem->Id());
  if (item) {
    SetItemValue(*item, item->Value() + addItem->Value());
  } else {
    item = Data().Items.emplace_back(addItem);
    // Looks idle, but brings a new coins item with a negative amount up to 0.
    SetItemValue(*item, item->Value());
  }
  if (autoEquip && item->IsEquipable()) EquipItem(item, autoUnequip);
}

// `item` only describes what to take, and nothing happens if no such item is owned. Taking 8 from
// 5 leaves -3, or 0 for coins.
void User::DecreaseItem(const IItem& item) {
  const ItemPtr owned = FindItem(
      Data().Items, [&](const IItem& other) { return IsOfClass(other, typeid(item)) && other.Id() == item.Id(); });
  if (owned) SetItemValue(*owned, owned->Value() - item.Value());
}

bool User::IsEquippedItem(const IItem& item) const { return FindById(Data().EquippedItems, item.Id()) != nullptr; }

void User::EquipItem(std::string_view itemId, bool unequipSameType) {
  if (!StringUtils::IsBlank(itemId)) EquipItem(GetItem(itemId), unequipSameType);
}

// Taken by value, so the item outlives its removal from `EquippedItems` when it is being equipped
// again. Listeners hear of the unequipping first, then the equipping, then the exchange if there
// was one.
void User::EquipItem(ItemPtr item, bool unequipSameType) {
  if (!item) return;
  const IItem& equipping = *item;
  const ItemPtr takenOff = unequipSameType ? GetEquippedItem(typeid(equipping)) : nullptr;
  UnequipItem(takenOff);
  Data().EquippedItems.push_back(item);
  EventItemEquiped.Raise(item);
  if (takenOff) EventEquipedItemChanged.Raise(takenOff, item);
}

// The id is a copy because callers pass one that belongs to an item, which the erase may destroy.
// The event is raised even if nothing was taken off.
void User::UnequipItem(std::string itemId) {
  std::erase_if(Data().EquippedItems, [&](const ItemPtr& item) { return item->Id() == itemId; });
  EventItemUnequiped.Raise(GetItem(itemId));
}

void User::UnequipItem(const ItemPtr& item) {
  if (item) UnequipItem(item->Id());
}

// At level index 4 with 2 attempts counted for it, the count becomes 3; at index 5 it restarts at
// 1. The initial `AttemptsLevel` of -1 matches no index, so the first attempt also gives 1.
void User::IncAttemptsCount() {
  UserModel& record = Data();
  const bool again = record.AttemptsLevel == record.CurrentLevelIndex.Value();
  // Stops at the most that can be stored, which a load would otherwise bring back down with a warning.
  record.AttemptsCount = again ? std::min(record.AttemptsCount + 1, UserModel::kMostLevels) : 1;
  record.AttemptsLevel = record.CurrentLevelIndex.Value();
  Save();
}

}  // namespace framework
