/*
 * Paints one tile from its record and forwards taps on it. UpdateData keeps a copy of the record,
 * which ProcessClick later reads to decide whether the tap is passed on.
 */
#include "flow/screens/skins/shop_item_controller.h"

#include "engine/assets/assets.h"
#include "engine/ui/sprite.h"
#include "gameplay/effects/haptic_queue.h"

namespace flow {

void ShopItemController::Describe(engine::Fields& fields) {
  fields("button", button);
  fields("strokeImg", strokeImg);
  fields("backImg", backImg);
  fields("itemIcon", itemIcon);
  fields("skinLockedColor", skinLockedColor);
  fields("strokeSelectedColor", strokeSelectedColor);
  fields("strokeUnlockedColor", strokeUnlockedColor);
  fields("strokeLockedColor", strokeLockedColor);
  fields("backUnlockedColor", backUnlockedColor);
  fields("backLockedColor", backLockedColor);
}

void ShopItemController::UpdateData(const ShopItemData& data, gameplay::ESkinType) {
  currentData = data;
  // Equipped alone is enough to count as open: with Unlocked false and Equipped true, the tile
  // gets the selected stroke, the unlocked back and the full icon.
  const bool locked = !data.Unlocked && !data.Equipped;
  const gameplay::SkinIconData& icons = data.SkinIconData;
  strokeImg->color = data.Equipped ? strokeSelectedColor : locked ? strokeLockedColor : strokeUnlockedColor;
  backImg->color = locked ? backLockedColor : backUnlockedColor;
  itemIcon->sprite = engine::Assets::Load<engine::Sprite>(locked ? icons.BackIconPath : icons.IconPath);
  itemIcon->color = locked ? skinLockedColor : engine::kWhite;
}

void ShopItemController::ProcessClick() {
  // A locked tile still gives the haptic, but raises no event.
  gameplay::HapticQueue::EnqueueHaptic(gameplay::ImpactValue::ImpactLight);
  // A copy, since the handlers refresh this tile.
  if (currentData.Unlocked) OnClick.Raise(std::string(currentData.ShopItemId));
}

}  // namespace flow
