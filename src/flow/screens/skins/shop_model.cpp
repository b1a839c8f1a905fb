/*
 * Builds the shop's two lists and carries out its purchases. GenerateData makes the lists from the
 * skin catalogue, and UpdateData copies the unlocked and equipped flags into them from the
 * player's skin record, so it has to run again after that record changes; TryEquip and a
 * successful purchase do this for their own type. A purchase checks the coins, picks a random
 * candidate, takes the price, unlocks and equips, and reports the gain last.
 */
#include "flow/screens/skins/shop_model.h"

#include "engine/core/random.h"
#include "engine/inject/container.h"
#include "flow/screens/skins/skin_analytics.h"
#include "framework/storage/user.h"

namespace flow {

void ShopModel::Inject(engine::Container& container) {
  skinData = container.Resolve<gameplay::SkinData>();
  skinsConfig = container.Resolve<gameplay::SkinsConfig>();
  user = container.Resolve<framework::User>();
  analytics = container.Resolve<framework::IAnalytics>();
}

void ShopModel::GenerateData() {
  drillsData = MakeItems(ESkinType::Drill);
  grapplesData = MakeItems(ESkinType::Grapple);
  UpdateData();
}

ShopModel::Items ShopModel::MakeItems(ESkinType type) const {
  Items items;
  for (const auto& [id, info] : skinsConfig->GetConfigsByType(type)) {
    // Both flags start out false, so a list is not ready to show until UpdateData has run.
    items.push_back({.ShopItemId = id, .ShopItemName = info.Name, .Price = info.Price, .SkinIconData = info.IconData});
  }
  return items;
}

void ShopModel::UpdateData() {
  UpdateDrillsData();
  UpdateGrapplesData();
}

void ShopModel::UpdateData(ESkinType type) {
  // Any type but Grapple falls to the drills, the same choice as GetData makes.
  for (ShopItemData& item : type == ESkinType::Grapple ? grapplesData : drillsData) {
    item.Unlocked = skinData->IsUnlocked(type, item.ShopItemId);
    item.Equipped = item.ShopItemId == GetEquippedIdBy(type);
  }
}

void ShopModel::TryEquip(ESkinType type, const std::string& id) {
  if (!skinData->IsUnlocked(type, id)) return;
  skinData->TryEquip(type, id);
  UpdateData(type);
}

std::vector<std::string> ShopModel::RandomCandidates(ESkinType type) const {
  const gameplay::SkinDataModel& record = skinData->Data();
  // An entry counts whatever it holds, so a skin with only part of its progress is left out too.
  const gameplay::SkinProgressMap& known = type == ESkinType::Grapple ? record.GrapplesProgress : record.DrillsProgress;
  std::vector<std::string> ids;
  for (const auto& [id, info] : skinsConfig->GetConfigsByType(type)) {
    // The equipped skin could not be unlocked, even if a damaged record had no entry for it.
    const bool taken = known.contains(id) || id == GetEquippedIdBy(type);
    if (!taken && info.CostData.CostType != gameplay::CostType::Event) ids.push_back(id);
  }
  return ids;
}

EShopWindowResultType ShopModel::TryUnlockRandomSkin(ESkinType type, float price, std::string& id) {
  id.clear();
  // A balance equal to the price is enough: at a price of 500, 500 coins go on and 499 give
  // NoMoney, even when no skin is left.
  if (user->CoinsCount() < price) return EShopWindowResultType::NoMoney;
  const std::vector<std::string> candidates = RandomCandidates(type);
  if (candidates.empty()) return EShopWindowResultType::NoAvailable;

  id = candidates[engine::Random().Range(0, static_cast<int>(candidates.size()))];
  // Only the skin record's save reaches the disk at once, and takes the wallet along: paid and got in one write.
  user->SetCoinsCount(user->CoinsCount() - price);
  user->Save();
  skinData->TryUnlockAndEquip(type, id);
  // Must follow the unlock, since the flags are read back from the record; earlier, the new skin
  // would still be listed as locked.
  UpdateData(type);
  SendGetItemEvent(type, id, price);
  return EShopWindowResultType::Success;
}

void ShopModel::ApplyReward(int coins) {
  user->SetCoinsCount(user->CoinsCount() + coins);
  user->Save();
}

void ShopModel::SendGetItemEvent(ESkinType type, const std::string& id, float price) {
  ReportSkinGained(*analytics, type, id, price, {"bought", "shop"});
}

void ShopModel::SendOpenShopEvent() { analytics->CustomEvent("game_open_shop"); }

void ShopModel::SendCloseShopEvent() { analytics->CustomEvent("game_close_shop"); }

}  // namespace flow
