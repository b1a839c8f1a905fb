/*
 * Offers the level's reward as it is, or multiplied by a swinging wheel in return for a rewarded
 * ad. Showing the widget resets `received` and starts the wheel, which keeps `currentMultiplier`
 * in step with the arrow. Both buttons end in `AddMoneyFromTag`, which pays once per showing. When
 * the coins have landed, `OnCoinsAnimEnded` leaves the screen.
 */
#include "flow/screens/result/widgets/custom_money_profit_widget.h"

#include "engine/tween/tweens.h"
#include "engine/ui/text.h"
#include "flow/distributor/native_ad_manger.h"
#include "flow/screens/result/result_screen_module.h"
#include "flow/screens/toolkit/button_widget.h"
#include "framework/game_core/state_manager_proxy.h"
#include "framework/modules/registry/modules_controller.h"
#include "framework/storage/user.h"
#include "gameplay/util/custom_game_config.h"

namespace flow {

void CustomMoneyProfitWidget::Describe(engine::Fields& fields) {
  UiAnimatedWidget::Describe(fields);
  fields("isEvent", isEvent);
  fields("claimButton", claimButton);
  fields("adsButton", adsButton);
  fields("moreGameButton", moreGameButton);
  fields("claimText", claimText);
  fields("coinsPanelAnchorPosition", coinsPanelAnchorPosition);
  fields("multiplierWheelData", multiplierWheelData);
  fields("multiplerArrow", multiplerArrow);
  fields("adRewardStroke", adRewardStroke);
  fields("wheelRotationDuration", wheelRotationDuration);
  fields("wheelRotationStopInterval", wheelRotationStopInterval);
}

void CustomMoneyProfitWidget::Inject(engine::Container& container) {
  payer.Inject(container);
  User = container.Resolve<framework::User>();
  StateManagerProxy = container.Resolve<framework::StateManagerProxy>();
  CustomGameConfig = container.Resolve<gameplay::CustomGameConfig>();
  ModulesController = container.Resolve<framework::ModulesController>();
}

void CustomMoneyProfitWidget::OnWake() {
  claimButton->AddListener(this, &CustomMoneyProfitWidget::OnClaimClick);
  adsButton->AddListener(this, &CustomMoneyProfitWidget::OnAdsClick);
  moreGameButton->clicked.Add(this, &CustomMoneyProfitWidget::OpenMoreGame);
}

void CustomMoneyProfitWidget::ShowWidget(const framework::PanelData& widgetData, bool immediate) {
  UiAnimatedWidget::ShowWidget(widgetData, immediate);
  adsButton->SetActive(NativeAdManger::Instance()->IsAdReady(AdPosition::kCoinsMultiplier));
  moreGameButton->GetNode()->SetActive(Channel::Is(Channel::kOppo));
  NativeAdManger::Instance()->OpenPlaqueAdOnShow(AdPosition::kLevelWin);
  claimText->SetTerm("claim_btn", {std::to_string(Reward())});
  claimButton->ShowWidget(nullptr, false);
  adsButton->ShowWidget(nullptr, false);
  // The widget can be shown again, and each showing may pay once.
  received = false;
  payer.ShowCounter(engine::Vec2(coinsPanelAnchorPosition));
  StartWheel();
}

void CustomMoneyProfitWidget::HideWidget(bool immediate) {
  claimButton->HideWidget(false);
  adsButton->HideWidget(false);
  User->Save();
  // The wheel loops forever, so it has to be stopped by hand.
  wheelSequence.Kill();
  UiAnimatedWidget::HideWidget(immediate);
}

int CustomMoneyProfitWidget::Reward() const { return CustomGameConfig->GetClaimReward(isEvent); }

// The wheel

void CustomMoneyProfitWidget::StartWheel() {
  // Fills in the text before the first turn, since `TurnWheel` rewrites it only when the
  // multiplier changes.
  ShowMultiplier(MultiplierWheelData::kDefaultMultiplier);
  multiplerArrow->SetEulerAngles({0, 0, multiplierWheelData.MinAngle});
  const auto turn = [this](float progress) { TurnWheel(progress); };
  wheelSequence.Kill();
  // One pass runs from the smallest to the largest angle at even speed and then pauses; the yoyo
  // loop plays it back and forth.
  wheelSequence =
      engine::Sequence(this)
          .Append(engine::tween::Value(this, 0.0f, 1.0f, wheelRotationDuration, turn).Eased(engine::Ease::Linear))
          .Wait(wheelRotationStopInterval)
          .Looped(engine::Tween::kForever, engine::Loop::Yoyo);
}

void CustomMoneyProfitWidget::TurnWheel(float progress) {
  // Between -60 and 60 degrees, a progress of 0.75 puts the arrow at 30.
  const float angle = std::lerp(multiplierWheelData.MinAngle, multiplierWheelData.MaxAngle, progress);
  multiplerArrow->SetEulerAngles({0, 0, angle});
  const int multiplier = multiplierWheelData.GetMultiplierBy(angle);
  if (multiplier != currentMultiplier) ShowMultiplier(multiplier);
}

void CustomMoneyProfitWidget::ShowMultiplier(int multiplier) {
  currentMultiplier = multiplier;
  // Widened before multiplying, so a large reward does not overflow `int`: 2000000000 times 3
  // gives 6000000000.
  adRewardStroke->SetText(std::to_string(std::int64_t{Reward()} * multiplier));
}

// The choices

bool CustomMoneyProfitWidget::TakesChoice() const {
  // Turns clicks away once the reward is paid, and also while a rewarded ad is pending, when
  // `received` is still false.
  return !received && !NativeAdManger::Instance()->IsRewardedAdPending();
}

void CustomMoneyProfitWidget::OnClaimClick() {
  if (!TakesChoice()) return;
  // The payout below does not wait for this ad to call back.
  NativeAdManger::Instance()->OpenPlaqueAdOnConfirm(AdPosition::kLevelWin, {});
  AddMoneyFromTag(Reward(), claimButton->GetNode());
}

void CustomMoneyProfitWidget::OnAdsClick() {
  if (!TakesChoice()) return;
  // Stops the arrow on the multiplier that the player chose. Nothing in the click's path starts it
  // again, so another try after an unpaid ad offers the same multiplier.
  wheelSequence.Kill();
  // The multiplier is copied now, and as a double, so that the product is not computed in `int`.
  const auto pay = [this, multiplier = static_cast<double>(currentMultiplier)] {
    AddMoneyFromTag(Reward() * multiplier, adsButton->GetNode());
  };
  NativeAdManger::Instance()->OpenAd(AdPosition::kCoinsMultiplier, {this, pay});
}

void CustomMoneyProfitWidget::OpenMoreGame() {
  // Blocked only while a rewarded ad is pending; unlike the two reward buttons, it still works
  // after the payout.
  if (!NativeAdManger::Instance()->IsRewardedAdPending()) NativeAdManger::Instance()->Service().OpenMoreGames();
}

void CustomMoneyProfitWidget::AddMoneyFromTag(double money, engine::Node* coinsTag) {
  // The exchange sets the flag and returns its old value, so the first caller pays and a later one
  // leaves at once.
  if (std::exchange(received, true)) return;
  payer.PayAndThen(money, coinsTag, {this, &CustomMoneyProfitWidget::OnCoinsAnimEnded});
  User->Save();
}

void CustomMoneyProfitWidget::OnCoinsAnimEnded() {
  if (isEvent) return StateManagerProxy->OnStateComplete();
  // Hiding the module drops the screens still in its queue, and the hide of its result panel leads
  // on to the menu.
  ModulesController->HideModule(ResultScreenModule::kName);
}

}  // namespace flow
