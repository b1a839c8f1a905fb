#pragma once

#include "engine/scene/template.h"
#include "engine/ui/scroll_view.h"
#include "flow/screens/skins/shop_item_controller.h"

namespace flow {

/// The scrolling row of tiles of one tab.
class ShopCategoryController final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  /// Makes a tile for each record, named after its skin.
  void Generate(const ShopModel::Items& data);
  /// For the same skins in the same order.
  void UpdateData(const ShopModel::Items& data);
  /// Scrolls to the equipped skin.
  void UpdatePosition();

  engine::Event<gameplay::ESkinType, const std::string&> OnItemClicked;

 private:
  void ItemClicked(const std::string& id) { OnItemClicked.Raise(skinType, id); }

  gameplay::ESkinType skinType = gameplay::ESkinType::Unknown;
  engine::Ref<engine::Node> itemsContainer;
  engine::TemplateOf<ShopItemController> itemPrefab;
  engine::Ref<engine::ScrollView> scrollRect;
  std::vector<engine::Ref<ShopItemController>> itemControllers;
  ShopModel::Items currentData;
};

}  // namespace flow
