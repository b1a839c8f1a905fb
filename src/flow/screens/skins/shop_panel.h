/*
 * Declares the shop panel and the state its handlers share, the opened category and the
 * interactable flag. Tab, tile and button events end in the private handlers, which act on the
 * open category or on the type the event names. The lists and the buying rules stay in the model,
 * so the panel keeps no skin data of its own.
 */
#pragma once

#include "flow/screens/skins/shop_model.h"
#include "flow/screens/skins/turning_image.h"
#include "framework/ui/panels/ui_panel.h"

namespace engine {
class Button;
}

namespace gameplay {
class CustomGameConfig;
}

namespace flow {

class ButtonWidget;
class ErrorWidget;
class ShopCategoryController;
class ShopTabController;
class SkinPreviewController;
class SkinStatsWidget;

/// The skin shop: look at skins, equip an unlocked one, buy a random one, or watch a video for coins. It opens on the
/// drills, and ignores the player while its toast is up or a video is pending.
class ShopPanel final : public framework::UIPanel {
 public:
  void Describe(engine::Fields& fields) override;
  void Inject(engine::Container& container) override;

  void Initialize(const framework::PanelData& data) override;
  void ShowPanel(bool showInstance) override;
  void HidePanel(bool hideInstance) override;

 private:
  using ESkinType = gameplay::ESkinType;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void Generate();
  void ShowCategory();
  void ShowEquipped();
  // Follows the model's GetData: Grapple gives the grapple list, any other type the drill list.
  ShopCategoryController& ListOf(ESkinType type) const;
  // Each tap handler has to ask this first; a new one that skipped it would act behind the toast
  // or a pending video.
  bool TakesInput() const;

  void ProcessDrillTabClicked() { OpenTab(ESkinType::Drill); }
  void ProcessGrappleTabClicked() { OpenTab(ESkinType::Grapple); }
  void OpenTab(ESkinType type);
  void ProcessItemClicked(ESkinType type, const std::string& id);
  void ProcessRandomClicked();
  void ProceedOpenRandomResult(EShopWindowResultType result);
  void ProcessAdClicked();
  void ProcessExitClicked();
  // HidePanel detaches this pair before it clears the flag, so a toast that ends later cannot
  // switch input back on for a hidden panel.
  void OnErrorWidgetStart() { interactable = false; }
  void OnErrorWidgetEnd() { interactable = true; }
  void AddMoneyFromTag(double amount, engine::Node* source);

  engine::Ref<engine::Button> exitBtn;
  engine::Ref<ButtonWidget> adBtn;
  engine::Ref<ButtonWidget> randomBtn;
  engine::Ref<engine::RawImage> renderTexture;
  engine::Ref<ShopTabController> drillTabController;
  engine::Ref<ShopTabController> grappleTabController;
  engine::Ref<ShopCategoryController> drillCategoryController;
  engine::Ref<ShopCategoryController> grappleCategoryController;
  engine::Ref<SkinStatsWidget> skinStatsWidget;
  engine::Ref<ErrorWidget> errorWidget;
  TurningImage rays;
  engine::Ref<engine::Graphic> drillBack;
  engine::Ref<engine::Graphic> grappleBack;

  // Decides which list is shown and what the random button buys. Only OpenTab changes it, and
  // ShowCategory must follow to redraw.
  ESkinType openedCategory = ESkinType::Drill;
  bool interactable = true;

  engine::Ref<ShopModel> shopModel;
  engine::Ref<gameplay::CustomGameConfig> customGameConfig;
  engine::Ref<SkinPreviewController> skinPreviewController;
};

}  // namespace flow
