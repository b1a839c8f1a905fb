#pragma once

#include <string>
#include <vector>

#include "gameplay/skins/skin_data.h"

namespace framework {
class IAnalytics;
class User;
}  // namespace framework

namespace flow {

enum class EShopWindowResultType { Success, NoMoney, NoAvailable, None };

/// What one tile shows.
struct ShopItemData {
  std::string ShopItemId;
  std::string ShopItemName;
  bool Equipped = false;
  bool Unlocked = false;
  int Price = 0;
  gameplay::SkinIconData SkinIconData;
};

/// The rules of the skin shop, the same for drills and for grapples. It stores nothing of its own.
class ShopModel final : public engine::Object {
 public:
  using ESkinType = gameplay::ESkinType;
  using Items = std::vector<ShopItemData>;

  void Inject(engine::Container& container) override;

  /// Makes the tiles of both tabs, in the catalogue's order.
  void GenerateData();
  /// Brings the tiles' flags up to date.
  void UpdateData();
  void UpdateData(ESkinType type);
  const Items& GetData(ESkinType type) const { return type == ESkinType::Grapple ? grapplesData : drillsData; }
  std::string GetEquippedIdBy(ESkinType type) const { return skinData->EquippedId(type); }

  /// Does nothing for a locked skin.
  void TryEquip(ESkinType type, const std::string& id);
  bool CanUnlockRandomSkin(ESkinType type) const { return !RandomCandidates(type).empty(); }
  /// Pays, unlocks and equips. The coins are checked before the candidates. `id` is empty unless it succeeds.
  EShopWindowResultType TryUnlockRandomSkin(ESkinType type, float price, std::string& id);
  void ApplyReward(int coins);

  void DisableNotify(ESkinType type) { skinData->SetNotify(type, false); }
  bool CheckNotify(ESkinType type) const { return skinData->NeedsNotify(type); }

  void SendGetItemEvent(ESkinType type, const std::string& id, float price);
  void SendOpenShopEvent();
  void SendCloseShopEvent();

  // The same by weapon.
  void UpdateDrillsData() { UpdateData(ESkinType::Drill); }
  void UpdateGrapplesData() { UpdateData(ESkinType::Grapple); }
  const Items& GetDrillsData() const { return drillsData; }
  const Items& GetGrapplesData() const { return grapplesData; }
  void TryEquipDrill(const std::string& id) { TryEquip(ESkinType::Drill, id); }
  void TryEquipGrapple(const std::string& id) { TryEquip(ESkinType::Grapple, id); }
  bool CanUnlockRandomDrillSkin() const { return CanUnlockRandomSkin(ESkinType::Drill); }
  bool CanUnlockRandomGrappleSkin() const { return CanUnlockRandomSkin(ESkinType::Grapple); }
  EShopWindowResultType TryUnlockRandomDrillSkin(float price, std::string& id) {
    return TryUnlockRandomSkin(ESkinType::Drill, price, id);
  }
  EShopWindowResultType TryUnlockRandomGrappleSkin(float price, std::string& id) {
    return TryUnlockRandomSkin(ESkinType::Grapple, price, id);
  }

 private:
  Items MakeItems(ESkinType type) const;
  /// The skins that nothing else gives: no entry in the player's record, and not the event's.
  std::vector<std::string> RandomCandidates(ESkinType type) const;

  Items drillsData;
  Items grapplesData;
  engine::Ref<gameplay::SkinData> skinData;
  engine::Ref<gameplay::SkinsConfig> skinsConfig;
  engine::Ref<framework::User> user;
  engine::Ref<framework::IAnalytics> analytics;
};

}  // namespace flow
