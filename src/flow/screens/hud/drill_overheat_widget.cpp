/*
 * Turns drill heat signals into the fill of an arc and fades the gauge in or out when the cooling
 * state flips. It listens only while enabled, and each enable starts again from an empty arc. The
 * fade tweens are tagged with the widget, which lets a new fade or a disable stop them.
 */
#include "flow/screens/hud/drill_overheat_widget.h"

#include "engine/inject/container.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"
#include "gameplay/signals/game_signals.h"

namespace flow {
namespace {

/// The part of the image's fill range over which the arc lies.
constexpr float kEmptyFill = 0.12f, kFullFill = 0.38f;

}  // namespace

void DrillOverheatWidget::Describe(engine::Fields& fields) {
  UiAnimatedWidget::Describe(fields);
  fields("progressImage", progressImage);
  fields("canvasGroup", canvasGroup);
  fields("fadeInOutDuration", fadeInOutDuration);
  fields("alwaysShow", alwaysShow);
}

void DrillOverheatWidget::Inject(engine::Container& container) { signalBus = container.Resolve<engine::SignalBus>(); }

void DrillOverheatWidget::OnEnable() {
  signalBus->Subscribe(this, &DrillOverheatWidget::ProceedDrillOverheadProgressSignal);
  showed = alwaysShow;
  progressImage->fillAmount = 0;
  canvasGroup->alpha = alwaysShow ? 1 : 0;
}

void DrillOverheatWidget::OnDisable() {
  // The bus is null if the widget is disabled before injection.
  if (signalBus) signalBus->Unsubscribe(this, &DrillOverheatWidget::ProceedDrillOverheadProgressSignal);
  engine::tween::KillAll(this);
}

void DrillOverheatWidget::ProceedDrillOverheadProgressSignal(const gameplay::DrillOverheatProgressSignal& signal) {
  // The gauge should show exactly when the drill is not cooling, so equal values mean that it is
  // in the wrong state: hidden (false) and not cooling (false) calls for a fade in.
  if (showed == signal.Coolling) SetShowed(!signal.Coolling);
  // A progress of 0.5 fills 0.12 + 0.5 * 0.26 = 0.25 of the image, and 1.4 is clamped to a fill of
  // 0.38.
  progressImage->fillAmount = std::lerp(kEmptyFill, kFullFill, std::clamp(signal.Progress, 0.0f, 1.0f));
}

void DrillOverheatWidget::SetShowed(bool show) {
  // Leaves showed at true, so cooling signals keep arriving here and change nothing.
  if (alwaysShow) return;
  FadeInOut(show);
  showed = show;
}

void DrillOverheatWidget::FadeInOut(bool fadeIn) {
  // Without this an unfinished fade would go on writing alpha against the new one.
  engine::tween::KillAll(this);
  // Each fade starts from its full opposite end, even when it interrupts another halfway.
  canvasGroup->alpha = fadeIn ? 0 : 1;
  engine::tween::Fade(this, canvasGroup, fadeIn ? 1 : 0, fadeInOutDuration).Tagged(this);
}

}  // namespace flow
