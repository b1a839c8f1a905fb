/*
 * Runs a visit to the ability shop, from dealing the cards to the signal that it has closed. Each
 * showing draws a new offer through the model and binds it to the cards, whose presses come back
 * to OnBuyClicked. A coin purchase is charged before Sell, while a video purchase reaches Sell
 * from the ad's callback. Sell counts the cards gone and closes the shop after the last one.
 * Player choices pass through TakesChoice, which reads the interactable flag that ShowPanel sets
 * and OnCloseClicked clears.
 */
#include "event/ui/shop/ability_shop_panel.h"

#include "engine/assets/fields.h"
#include "engine/core/global.h"
#include "engine/inject/container.h"
#include "engine/inject/signal_bus.h"
#include "engine/platform/localization.h"
#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "event/ui/shop/ability_shop_item.h"
#include "event/ui/shop/ability_shop_model.h"
#include "flow/distributor/native_ad_manger.h"
#include "flow/screens/toolkit/button_widget.h"
#include "flow/screens/toolkit/error_widget.h"
#include "framework/core/analytics/analytics.h"
#include "framework/storage/user.h"
#include "framework/ui/ui_manager.h"
#include "gameplay/abilities/ability_asset.h"
#include "gameplay/effects/haptic_queue.h"
#include "gameplay/skins/cost_data.h"
#include "gameplay/util/custom_game_config.h"

namespace event {

using flow::NativeAdManger;

void AbilityShopPanel::Describe(engine::Fields& fields) {
  UIPanel::Describe(fields);
  fields("closeBtn", closeBtn);
  fields("rewardBtn", rewardBtn);
  fields("rewardText", rewardText);
  fields("items", items);
  fields("errorWidget", errorWidget);
}

void AbilityShopPanel::Inject(engine::Container& container) {
  UIPanel::Inject(container);
  payer.Inject(container);
  model = container.Resolve<AbilityShopModel>();
  signalBus = container.Resolve<engine::SignalBus>();
  user = container.Resolve<framework::User>();
  analytics = container.Resolve<framework::IAnalytics>();
  customGameConfig = container.Resolve<gameplay::CustomGameConfig>();
}

void AbilityShopPanel::Initialize(const framework::PanelData& data) {
  UIPanel::Initialize(data);
  closeBtn->AddListener(this, &AbilityShopPanel::OnCloseClicked);
  rewardBtn->AddListener(this, &AbilityShopPanel::OnAdsButtonClicked);
  // The cards are wired once here, and dealing only rebinds their abilities, so the listeners do
  // not pile up from one deal to the next.
  for (const auto& item : items) item->OnBuyClicked.Add(this, &AbilityShopPanel::OnBuyClicked);
}

void AbilityShopPanel::ShowPanel(bool showInstance) {
  UIPanel::ShowPanel(showInstance);
  NativeAdManger::Instance()->OpenNativeAd();
  rewardBtn->SetActive(NativeAdManger::Instance()->IsAdReady(flow::AdPosition::kAbilityGift));
  rewardText->SetArguments({std::to_string(customGameConfig->abilityAdsCoins)});
  interactable = true;
  // The count belongs to one offer, so it starts again whenever new cards are dealt; otherwise
  // Sell would compare an old total with the new offer's size.
  openCards = 0;
  DealCards();
}

void AbilityShopPanel::OnDestroy() {
  // Left from the HUD, the shop has not been closed.
  if (interactable) NativeAdManger::Instance()->CloseNativeAd();
}

void AbilityShopPanel::DealCards() {
  model->UpdateData(static_cast<int>(items.size()));
  const auto& offer = model->CurrentData();
  for (std::size_t i = 0; i < items.size(); ++i) {
    items[i]->GetNode()->SetActive(i < offer.size());
    // The last filled card, not the last slot, is put up for a video. With 3 slots and 2
    // abilities, slot 1 gets the video offer and slot 2 is hidden. An empty offer hides them all.
    if (i < offer.size()) items[i]->Init(offer[i], i + 1 == offer.size());
  }
}

// Until its show has ended the manager would cancel the panel instead of hiding it, and nothing would follow.
bool AbilityShopPanel::TakesChoice() const {
  return interactable && UIManager->IsShow(PanelId) && !NativeAdManger::Instance()->IsRewardedAdPending();
}

void AbilityShopPanel::OnBuyClicked(AbilityShopItem& item) {
  if (!TakesChoice()) return;
  if (item.ByRewarded()) {
    // The sale waits for the ad's callback, and the card is held by reference until then. Nothing
    // is marked as sold before that.
    NativeAdManger::Instance()->OpenAd(flow::AdPosition::kAbility, {this, [this, &item] { Sell(item); }});
  } else if (item.CostData().CostType == gameplay::CostType::Money) {
    BuyWithCoins(item);
  }
}

void AbilityShopPanel::BuyWithCoins(AbilityShopItem& item) {
  const int price = item.CostData().Value;
  // A balance equal to the price is enough: 100 coins buy a card for 100 and leave 0. Short of
  // that, the error is shown and neither the coins nor the card change.
  if (user->CoinsCount() < price) {
    return errorWidget->ShowError(engine::Global<engine::Localization>().Translate("not_enough_money_error"));
  }
  user->SetCoinsCount(user->CoinsCount() - price);
  user->Save();
  Sell(item);
}

void AbilityShopPanel::Sell(AbilityShopItem& item) {
  // A card that has already been sold stops here, so it is neither used nor counted a second time.
  if (!item.IsOnOffer()) return;
  // Comes before the event below because it uses the ability, and UsedTime is read for the upgrade
  // level afterwards.
  item.SoldOut();
  const gameplay::AbilityAsset& ability = item.TargetAbility();
  analytics->CustomEvent("game_upgrade_item", {{"item_id", ability.title},
                                               {"upgrade_name", ability.title},
                                               {"coins_minus", item.ByRewarded() ? 0 : item.CostData().Value},
                                               {"is_rewarded", item.ByRewarded()},
                                               {"upgrade_level", ability.UsedTime()}});
  // The count is compared with the offer, not with the slots, as some slots may be hidden. With 2
  // abilities on offer, the second sale closes the shop through the same path as the close button.
  if (++openCards == std::ssize(model->CurrentData())) OnCloseClicked();
}

void AbilityShopPanel::OnAdsButtonClicked() {
  if (!TakesChoice()) return;
  NativeAdManger::Instance()->OpenAd(flow::AdPosition::kAbilityGift, {this, &AbilityShopPanel::PayGift});
}

void AbilityShopPanel::PayGift() {
  payer.PayAndThen(customGameConfig->abilityAdsCoins, rewardBtn->GetNode(), {});
  user->Save();
}

void AbilityShopPanel::OnCloseClicked() {
  if (!TakesChoice()) return;
  // Cleared before hiding starts, so a second press is refused and OnDestroy does not close the
  // native ad again.
  interactable = false;
  gameplay::HapticQueue::EnqueueHaptic(gameplay::ImpactValue::ImpactLight);
  // The panel is gone by the time it has been hidden, so the bus itself owns the call.
  engine::SignalBus* bus = signalBus;
  UIManager->HidePanel(PanelId, {bus, [bus] { bus->TryFire(CloseAbilityShopSignal{}); }});
  NativeAdManger::Instance()->CloseNativeAd();
}

}  // namespace event
