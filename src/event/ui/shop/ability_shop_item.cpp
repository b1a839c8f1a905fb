/*
 * Shows one ability as a card and passes on presses while the card is on offer. Init binds the
 * ability, settles between video and coins, and opens the card for presses. Both buttons lead to
 * one event, so the listener asks ByRewarded which way to charge. SoldOut ends the offer until the
 * next Init.
 */
#include "event/ui/shop/ability_shop_item.h"

#include <string>

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/core/global.h"
#include "engine/platform/localization.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "flow/distributor/native_ad_manger.h"
#include "flow/screens/toolkit/button_widget.h"
#include "gameplay/abilities/ability_asset.h"
#include "gameplay/skins/cost_data.h"

namespace event {

void AbilityShopItem::Describe(engine::Fields& fields) {
  fields("adsButton", adsButton);
  fields("buyButton", buyButton);
  fields("iconImage", iconImage);
  fields("backImage", backImage);
  fields("headerImage", headerImage);
  fields("descriptionText", descriptionText);
  fields("titleText", titleText);
  fields("targetAnimator", targetAnimator);
}

void AbilityShopItem::OnWake() {
  adsButton->AddListener(this, &AbilityShopItem::OnBuyClick);
  buyButton->AddListener(this, &AbilityShopItem::OnBuyClick);
}

const gameplay::CostData& AbilityShopItem::CostData() const { return targetAbility->costData; }

void AbilityShopItem::Init(std::shared_ptr<gameplay::AbilityAsset> ability, bool rewarded) {
  // Must come first, since CostData and ShowAbility read through this pointer.
  targetAbility = std::move(ability);
  // A video offer needs a ready ad, but a price of type Ads counts as rewarded without one. With
  // rewarded true, no ad ready and a Money price of 50, this is false and the buy button shows 50.
  byRewarded = (rewarded && flow::NativeAdManger::Instance()->IsAdReady(flow::AdPosition::kAbility)) ||
               CostData().CostType == gameplay::CostType::Ads;
  adsButton->SetActive(byRewarded);
  buyButton->SetActive(!byRewarded && CostData().CostType == gameplay::CostType::Money);
  buyButton->SetText(std::to_string(CostData().Value));
  ShowAbility();
  interactable = true;
}

void AbilityShopItem::ShowAbility() {
  iconImage->sprite = targetAbility->icon;
  backImage->color = targetAbility->backColor;
  headerImage->color = targetAbility->headerColor;
  titleText->SetTerm(targetAbility->title);
  // The title is handed over as a term, while the description is translated here first because the
  // ability builds its final text from the translated format.
  const std::string format = engine::Global<engine::Localization>().Translate(targetAbility->descriptionFormat);
  descriptionText->SetText(targetAbility->GetDescription(format));
}

void AbilityShopItem::OnBuyClick() {
  if (interactable) OnBuyClicked.Raise(*this);
}

void AbilityShopItem::SoldOut() {
  // From here on a press raises nothing, even while the hide animation is still running.
  interactable = false;
  adsButton->SetActive(false);
  buyButton->SetActive(false);
  targetAbility->Use();
  targetAnimator->SetTrigger("play_hide");
}

}  // namespace event
