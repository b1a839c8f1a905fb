/*
 * Earns one step of skin progress as the widget is shown, then animates the bar over that step.
 * The model is updated before the animation begins, so the bar only replays what has already been
 * earned. When the fill ends, `OnProgressUpdated` opens the reward panel if the bar is full and an
 * ad is ready. `accumulated` and `showedRewardPanel` record how far this got, and the quit and
 * destroy callbacks use them to settle an offer that was not shown.
 */
#include "flow/screens/skins/skin_progress_widget.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/inject/container.h"
#include "engine/tween/tweens.h"
#include "engine/ui/sprite.h"
#include "flow/distributor/native_ad_manger.h"
#include "framework/ui/ui_manager.h"
#include "gameplay/util/ui_panels.h"

namespace flow {
namespace {

constexpr char kFillDelayId[] = "delayFilled";
constexpr float kFillSeconds = 0.75f;

// One level's share of the bar, cut to what is left. With full at 1 and four levels the step is
// 0.25, but from 0.9 it is only 0.1. A level count below one is taken as one, which avoids
// dividing by zero.
float StepFrom(const SkinRewardProgressData& progress) {
  const float step = 1.0f / static_cast<float>(std::max(progress.LevelsCountForFull, 1));
  const float left = RewardSkinModel::kFull - progress.Percent;
  return left - step < step ? left : step;
}

}  // namespace

void SkinProgressWidget::Describe(engine::Fields& fields) {
  UiAnimatedWidget::Describe(fields);
  fields("progressText", progressText);
  fields("progressFillIcon", progressFillIcon);
  fields("progressFillMask", progressFillMask);
  fields("progressBackIcon", progressBackIcon);
  fields("noSkinsRoot", noSkinsRoot);
  fields("hasSkinsRoot", hasSkinsRoot);
  fields("fillDelay", fillDelay);
}

void SkinProgressWidget::Inject(engine::Container& container) {
  rewardSkinModel = container.Resolve<RewardSkinModel>();
  UiManager = container.Resolve<framework::UIManager>();
}

void SkinProgressWidget::ShowWidget(const framework::PanelData& widgetData, bool immediate) {
  accumulated = showedRewardPanel = false;
  rewardSkinModel->UpdateData();
  ShowRoots(!rewardSkinModel->AllSkinsUnlocked());
  // With nothing left to unlock, no progress is earned and no fill is scheduled.
  if (rewardSkinModel->AllSkinsUnlocked()) return UiAnimatedWidget::ShowWidget(widgetData, immediate);

  // Read before the step is added, because the animation starts from the old value.
  const SkinRewardProgressData before = rewardSkinModel->GetCurrentSkinProgressData();
  const float step = StepFrom(before);
  rewardSkinModel->AddProgressPercent(step);
  ShowIcons();
  // Set before the animation, so leaving in the middle of the fill still counts as holding an
  // offer. From 0.75, a step of 0.25 reaches 1 and sets it.
  accumulated = before.Percent + step >= 1;
  UiAnimatedWidget::ShowWidget(widgetData, immediate);

  // The old value stays on view until the delay has passed.
  UpdateInfoProgress(before.Percent);
  const auto fill = [this, from = before.Percent, to = std::min(before.Percent + step, 1.0f)] {
    UpdateInfoProgressAnimated(from, to, kFillSeconds, [this] { Start(OnProgressUpdated()); });
  };
  engine::tween::After(this, fillDelay, fill).Unscaled().Tagged(kFillDelayId);
}

void SkinProgressWidget::HideWidget(bool immediate) {
  // Stops the running fill as well as the waiting delay, which has its own tag.
  engine::tween::KillAll(this);
  engine::tween::KillAll(kFillDelayId);
  UiAnimatedWidget::HideWidget(immediate);
}

bool SkinProgressWidget::HoldsOffer() const { return accumulated && !showedRewardPanel; }

void SkinProgressWidget::OnQuit() {
  if (HoldsOffer()) rewardSkinModel->ResetCurrentProgressIdAndGetNext();
}

// `accumulated` is set only after the model has been used, so the check on the reference is for a
// model that went away before this widget.
void SkinProgressWidget::OnDestroy() {
  // Gone without quitting: the result screen was left, and the bar stays full for a later offer.
  if (HoldsOffer() && rewardSkinModel) rewardSkinModel->PostponeOffer();
}

void SkinProgressWidget::ShowRoots(bool hasSkins) {
  if (noSkinsRoot) noSkinsRoot->SetActive(!hasSkins);
  if (hasSkinsRoot) hasSkinsRoot->SetActive(hasSkins);
}

void SkinProgressWidget::ShowIcons() {
  const gameplay::SkinConfig* skin = rewardSkinModel->GetCurrentSkinConfig();
  if (!skin) return;
  progressFillIcon->sprite = engine::Assets::Load<engine::Sprite>(skin->Info.IconData.IconPath);
  progressBackIcon->sprite = engine::Assets::Load<engine::Sprite>(skin->Info.IconData.BackIconPath);
}

void SkinProgressWidget::UpdateInfoProgress(float value) {
  // The slack keeps a float just below a whole percent, as 1.05 is, from losing it.
  progressText->SetText(engine::Format("{0}%", static_cast<int>(value * 100 + 1e-3f)));
  progressFillMask->fillAmount = value;
}

void SkinProgressWidget::UpdateInfoProgressAnimated(float start, float end, float duration,
                                                    std::function<void()> done) {
  UpdateInfoProgress(start);
  engine::tween::Value(this, start, end, duration, [this](float value) { UpdateInfoProgress(value); })
      .Eased(engine::Ease::Linear)
      .Tagged(this)
      .OnComplete(std::move(done));
}

engine::Task SkinProgressWidget::OnProgressUpdated() {
  // Without a ready ad the flags stay as they are, so `HoldsOffer` remains true and leaving
  // decides what becomes of the offer.
  if (!accumulated || !NativeAdManger::Instance()->IsAdReady(AdPosition::kRewardSkin)) co_return;
  UiManager->ShowPanel(gameplay::UIPanels::RewardSkinPanel);
  // From here on `HoldsOffer` is false, and neither quitting nor destruction touches the offer.
  showedRewardPanel = true;
  co_await engine::RealSeconds(1);
  ShowRoots(false);
}

}  // namespace flow
