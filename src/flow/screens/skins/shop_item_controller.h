#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "flow/screens/skins/shop_model.h"

namespace flow {

/// One skin's tile. A locked one shows the silhouette and cannot be chosen.
class ShopItemController final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void UpdateData(const ShopItemData& data, gameplay::ESkinType type);

  engine::Event<const std::string&> OnClick;

 private:
  void OnWake() override { button->clicked.Add(this, &ShopItemController::ProcessClick); }
  void ProcessClick();

  engine::Ref<engine::Button> button;
  engine::Ref<engine::Image> strokeImg;
  engine::Ref<engine::Image> backImg;
  engine::Ref<engine::Image> itemIcon;
  engine::Color skinLockedColor;
  engine::Color strokeSelectedColor;
  engine::Color strokeUnlockedColor;
  engine::Color strokeLockedColor;
  engine::Color backUnlockedColor;
  engine::Color backLockedColor;
  ShopItemData currentData;
};

/// Marks a node as a skin's model.
class SkinItem final : public engine::Component {};

}  // namespace flow
