/*
 * Fills one tab's row with tiles and keeps them matched to the shop's records. Generate makes the
 * tiles, and the other methods pair record and tile by index alone.
 */
#include "flow/screens/skins/shop_category_controller.h"

#include <algorithm>

#include "engine/ui/layout.h"
#include "gameplay/util/extentions.h"

namespace flow {

void ShopCategoryController::Describe(engine::Fields& fields) {
  fields("skinType", skinType);
  fields("itemsContainer", itemsContainer);
  fields("itemPrefab", itemPrefab);
  fields("scrollRect", scrollRect);
}

void ShopCategoryController::Generate(const ShopModel::Items& data) {
  for (const ShopItemData& item : data) {
    ShopItemController* tile = engine::Instantiate(*itemPrefab, itemsContainer);
    tile->GetNode()->name = item.ShopItemId;
    tile->OnClick.Add(this, &ShopCategoryController::ItemClicked);
    itemControllers.emplace_back(tile);
  }
  UpdateData(data);
  engine::ForceRebuildLayout(*itemsContainer);
}

void ShopCategoryController::UpdateData(const ShopModel::Items& data) {
  currentData = data;
  // With more records than tiles, at() throws; with fewer, the tiles past the end keep their old
  // look.
  for (std::size_t i = 0; i < data.size(); ++i) itemControllers.at(i)->UpdateData(data[i], skinType);
}

void ShopCategoryController::UpdatePosition() {
  // The record's index is also its tile's: if the third record is equipped, itemControllers[2] is
  // brought into view. With none equipped the scroll stays put.
  const auto equipped = std::ranges::find(currentData, true, &ShopItemData::Equipped);
  if (equipped == currentData.end()) return;
  const engine::Node& tile = *itemControllers[equipped - currentData.begin()]->GetNode();
  const engine::Vec2 snap = gameplay::Extentions::GetSnapToPositionToBringChildIntoView(*scrollRect, tile);
  scrollRect->Content()->GetNode()->SetLocalPosition(engine::Vec3(snap, 0));
}

}  // namespace flow
