/*
 * Connects the shop's widgets to the model and the ad service. Showing the panel builds both lists
 * and then displays the opened category; from then on each tap has to pass TakesInput before it
 * acts. Choosing or buying a skin changes the model first, and the tiles, stats and preview are
 * then redrawn from what the model holds. The error widget switches input off and on through its
 * start and end events, and coins from a video are credited by AddMoneyFromTag.
 */
#include "flow/screens/skins/shop_panel.h"

#include "engine/assets/assets.h"
#include "engine/core/global.h"
#include "engine/inject/container.h"
#include "engine/platform/localization.h"
#include "flow/distributor/native_ad_manger.h"
#include "flow/screens/skins/shop_category_controller.h"
#include "flow/screens/skins/shop_tab_controller.h"
#include "flow/screens/skins/skin_preview_controller.h"
#include "flow/screens/skins/skin_stats_widget.h"
#include "flow/screens/toolkit/button_widget.h"
#include "flow/screens/toolkit/error_widget.h"
#include "flow/screens/toolkit/panel_requests.h"
#include "framework/ui/coins/coins_awaiter.h"
#include "framework/ui/ui_manager.h"
#include "gameplay/effects/haptic_queue.h"
#include "gameplay/util/custom_game_config.h"
#include "gameplay/util/ui_panels.h"

namespace flow {

namespace UIPanels = gameplay::UIPanels;

void ShopPanel::Describe(engine::Fields& fields) {
  UIPanel::Describe(fields);
  fields("exitBtn", exitBtn);
  fields("adBtn", adBtn);
  fields("randomBtn", randomBtn);
  fields("renderTexture", renderTexture);
  fields("drillTabController", drillTabController);
  fields("grappleTabController", grappleTabController);
  fields("drillCategoryController", drillCategoryController);
  fields("grappleCategoryController", grappleCategoryController);
  fields("skinStatsWidget", skinStatsWidget);
  fields("errorWidget", errorWidget);
  rays.Describe(fields);
  fields("drillBack", drillBack);
  fields("grappleBack", grappleBack);
}

void ShopPanel::Inject(engine::Container& container) {
  UIPanel::Inject(container);
  shopModel = container.Resolve<ShopModel>();
  customGameConfig = container.Resolve<gameplay::CustomGameConfig>();
  skinPreviewController = container.Resolve<SkinPreviewController>();
}

void ShopPanel::OnEnable() {
  NativeAdManger::Instance()->ClosePushView();
  // Readiness is read when the panel is enabled, and the button stays as set here until the next
  // time.
  adBtn->SetActive(NativeAdManger::Instance()->IsAdReady(AdPosition::kShop));
  rays.Start(this);
}

void ShopPanel::OnDisable() {
  NativeAdManger::Instance()->OpenPushView();
  rays.Stop();
}

// The tiles load their icons through Assets, so the end of the shop is a moment to let go of those
// no longer in use.
void ShopPanel::OnDestroy() { engine::Assets::ReleaseUnused(); }

void ShopPanel::Initialize(const framework::PanelData& data) {
  UIPanel::Initialize(data);
  renderTexture->texture = skinPreviewController->RenderTexture();
  randomBtn->SetText(std::to_string(customGameConfig->randomSkinCost));
  adBtn->SetText(std::to_string(customGameConfig->adsCoinsAdd));
  // Both lists share one handler because their event carries the skin type. The tabs' event
  // carries nothing, so each tab has its own.
  drillCategoryController->OnItemClicked.Add(this, &ShopPanel::ProcessItemClicked);
  grappleCategoryController->OnItemClicked.Add(this, &ShopPanel::ProcessItemClicked);
  drillTabController->OnClicked.Add(this, &ShopPanel::ProcessDrillTabClicked);
  grappleTabController->OnClicked.Add(this, &ShopPanel::ProcessGrappleTabClicked);
  randomBtn->AddListener(this, &ShopPanel::ProcessRandomClicked);
  adBtn->AddListener(this, &ShopPanel::ProcessAdClicked);
  exitBtn->clicked.Add(this, &ShopPanel::ProcessExitClicked);
}

void ShopPanel::ShowPanel(bool showInstance) {
  // Has to come first: UpdatePosition needs the tiles and the records to find the equipped skin.
  Generate();
  ShowUnlessShown(*UIManager, UIPanels::CoinsPanel);
  // Paired with the removals in HidePanel, so these handlers are attached only while the panel is
  // shown.
  errorWidget->OnStart.Add(this, &ShopPanel::OnErrorWidgetStart);
  errorWidget->OnEnd.Add(this, &ShopPanel::OnErrorWidgetEnd);
  drillCategoryController->UpdatePosition();
  grappleCategoryController->UpdatePosition();
  skinPreviewController->Show();
  ShowCategory();
  // HidePanel leaves this false; without the reset, a panel shown again would ignore every tap.
  interactable = true;
  UIPanel::ShowPanel(showInstance);
  shopModel->SendOpenShopEvent();
}

void ShopPanel::HidePanel(bool hideInstance) {
  errorWidget->OnStart.Remove(this, &ShopPanel::OnErrorWidgetStart);
  errorWidget->OnEnd.Remove(this, &ShopPanel::OnErrorWidgetEnd);
  interactable = false;
  shopModel->SendCloseShopEvent();
  skinPreviewController->Hide();
  UIPanel::HidePanel(hideInstance);
}

void ShopPanel::Generate() {
  shopModel->GenerateData();
  drillCategoryController->Generate(shopModel->GetDrillsData());
  grappleCategoryController->Generate(shopModel->GetGrapplesData());
}

void ShopPanel::ShowCategory() {
  // Opening a category counts as having seen it, so its notice is cleared even if nothing is
  // bought.
  shopModel->DisableNotify(openedCategory);
  ShowEquipped();
  const bool drills = openedCategory == ESkinType::Drill;
  drillTabController->SetActive(drills);
  drillCategoryController->GetNode()->SetActive(drills);
  drillBack->GetNode()->SetActive(drills);
  grappleTabController->SetActive(!drills);
  grappleCategoryController->GetNode()->SetActive(!drills);
  grappleBack->GetNode()->SetActive(!drills);
  // Judged for the opened category alone: the button can be gone on one tab and present on the
  // other.
  randomBtn->SetActive(shopModel->CanUnlockRandomSkin(openedCategory));
}

void ShopPanel::ShowEquipped() {
  // Asked of the model rather than taken from a tap, so after a refused equip the skin still worn
  // is shown.
  const std::string id = shopModel->GetEquippedIdBy(openedCategory);
  skinStatsWidget->UpdateData(id, openedCategory, false);
  skinPreviewController->SpawnPreview(openedCategory, id);
}

ShopCategoryController& ShopPanel::ListOf(ESkinType type) const {
  return type == ESkinType::Grapple ? *grappleCategoryController : *drillCategoryController;
}

// A pending video blocks input as well, so neither a second video nor an exit can be started
// before the first is over.
bool ShopPanel::TakesInput() const { return interactable && !NativeAdManger::Instance()->IsRewardedAdPending(); }

void ShopPanel::OpenTab(ESkinType type) {
  if (!TakesInput()) return;
  openedCategory = type;
  ShowCategory();
}

void ShopPanel::ProcessItemClicked(ESkinType type, const std::string& id) {
  if (!TakesInput()) return;
  shopModel->TryEquip(type, id);
  ListOf(type).UpdateData(shopModel->GetData(type));
  ShowEquipped();
}

void ShopPanel::ProcessRandomClicked() {
  if (!TakesInput()) return;
  std::string id;
  const auto price = static_cast<float>(customGameConfig->randomSkinCost);
  // The id is not passed on: the model has already equipped the new skin, and ShowEquipped asks
  // for it there.
  ProceedOpenRandomResult(shopModel->TryUnlockRandomSkin(openedCategory, price, id));
}

void ShopPanel::ProceedOpenRandomResult(EShopWindowResultType result) {
  auto& terms = engine::Global<engine::Localization>();
  switch (result) {
    case EShopWindowResultType::Success:
      // The tiles are refreshed before UpdatePosition, which searches the list's own copy of the
      // records; the other way round it would scroll to the skin worn before.
      ListOf(openedCategory).UpdateData(shopModel->GetData(openedCategory));
      ListOf(openedCategory).UpdatePosition();
      return ShowEquipped();
    case EShopWindowResultType::NoMoney: return errorWidget->ShowError(terms.Translate("not_enough_money_error"));
    // Reached only with enough coins, since the model checks those first. No later tap could
    // succeed in this category, so the button goes away.
    case EShopWindowResultType::NoAvailable:
      errorWidget->ShowError(terms.Translate("error_try_again_notification"));
      return randomBtn->SetActive(false);
    case EShopWindowResultType::None: return;
  }
}

void ShopPanel::ProcessAdClicked() {
  if (!TakesInput()) return;
  // The amount is read when the reward is given, not at the tap.
  const auto reward = [this] { AddMoneyFromTag(customGameConfig->adsCoinsAdd, adBtn->GetNode()); };
  NativeAdManger::Instance()->OpenAd(AdPosition::kShop, {this, reward});
}

void ShopPanel::ProcessExitClicked() {
  if (!TakesInput()) return;
  gameplay::HapticQueue::EnqueueHaptic(gameplay::ImpactValue::ImpactLight);
  UIManager->HidePanel(UIPanels::ShopPanel);
  UIManager->ShowPanel(UIPanels::MenuPanel);
}

void ShopPanel::AddMoneyFromTag(double amount, engine::Node* source) {
  const bool counterShown = UIManager->IsShow(UIPanels::CoinsPanel);
  // The signal goes out before the balance changes, and only if the coins panel is up; the coins
  // are credited either way.
  if (counterShown) m_signalBus->Fire(framework::CoinsAwaiter{amount, source});
  // The cast drops any fraction: 99.9 would add 99 coins.
  shopModel->ApplyReward(static_cast<int>(amount));
  if (amount != 0 && counterShown) return;
  engine::LogWarning("SoftMoney must be filled! Or may be not need show MoneyProfitWidget");
  interactable = true;
}

}  // namespace flow
