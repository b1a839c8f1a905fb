#pragma once

#include <memory>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "framework/storage/data_model.h"
#include "framework/storage/user_model.h"

namespace framework {

/// The player: wallet, inventory, equipment and, in `Data()`, progress and settings. Nothing here saves unless it
/// says so. Lookups by class match exactly that class, not those derived from it.
class User final : public DataModel<UserModel> {
 public:
  using ItemPtr = std::shared_ptr<IItem>;

  User();

  double CoinsCount() const;
  /// Coins never go below 0: a lower value, which only a fault upstream can ask for, leaves 0 and a warning.
  void SetCoinsCount(double coins) { SetItemValue(*GetOrCreateItem<CoinsCurrency>(), coins); }
  /// Unlike the record's own reactive values, this one stays valid across loads.
  const engine::ReactiveProperty<double>& CoinsCountReactive() const { return coinsCount; }

  /// Null when there is none.
  ItemPtr GetItem(std::string_view itemId) const;
  template <class T>
  std::shared_ptr<T> GetItem() const {
    return std::static_pointer_cast<T>(FindOfClass(Data().Items, typeid(T)));
  }
  template <class T>
  std::vector<std::shared_ptr<T>> GetItems() const {
    std::vector<std::shared_ptr<T>> found;
    for (const ItemPtr& item : Data().Items) {
      if (IsOfClass(*item, typeid(T))) found.push_back(std::static_pointer_cast<T>(item));
    }
    return found;
  }
  template <class T>
  std::shared_ptr<T> GetOrCreateItem() {
    if (auto found = GetItem<T>()) return found;
    auto created = std::make_shared<T>();
    created->SetValue(0);
    AddItem(created);
    return created;
  }

  /// Adds the value to the item with the same id, or else appends `addItem` itself.
  void AddItem(const ItemPtr& addItem, bool autoEquip = true, bool autoUnequip = true);
  /// Takes the value from the item of the same class and id, even below 0, unless it holds coins.
  void DecreaseItem(const IItem& item);

  bool IsEquippedItem(const IItem& item) const;
  ItemPtr GetEquippedItem(const std::type_info& type) const { return FindOfClass(Data().EquippedItems, type); }
  void EquipItem(std::string_view itemId, bool unequipSameType = true);
  void EquipItem(ItemPtr item, bool unequipSameType = true);
  /// Takes off every equipped item with that id.
  void UnequipItem(std::string itemId);
  void UnequipItem(const ItemPtr& item);

  /// Counts one more attempt at the current level, and saves.
  void IncAttemptsCount();

  engine::Event<ItemPtr> EventItemEquiped;
  /// Carries the inventory's item of that id, or null if it has none.
  engine::Event<ItemPtr> EventItemUnequiped;
  /// The item taken off, then the one put on.
  engine::Event<ItemPtr, ItemPtr> EventEquipedItemChanged;

 private:
  static bool IsOfClass(const IItem& item, const std::type_info& type) { return typeid(item) == type; }
  static ItemPtr FindOfClass(const std::vector<ItemPtr>& items, const std::type_info& type);
  /// Every change of an item's amount goes through here, so that none takes coins below 0.
  static void SetItemValue(IItem& item, double value);

  void SetPersistence(std::shared_ptr<UserModel> record) override;

  engine::Subscription m_coinsSubscriber;
  engine::ReactiveProperty<double> coinsCount;
};

}  // namespace framework
