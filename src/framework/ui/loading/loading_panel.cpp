/*
 * Keeps a loading overlay invisible until a load has lasted a while, then fades it in with a
 * spinner and asks to stay for a minimum time. `ShowPanel` starts the clock, `Tick` compares it
 * with the two durations, and `ShowLoadingVisual` moves on from the first wait to the second by
 * setting `ShowLoading`. `m_canHide` is advice to others: `HidePanel` goes ahead whatever its
 * value.
 */
#include "framework/ui/loading/loading_panel.h"

#include "engine/tween/tweens.h"
#include "engine/ui/image.h"

namespace framework {
namespace {
constexpr float kTriggerVisualDelay = 0.1f;
constexpr float kSecondsPerTurn = 2;
}  // namespace

void LoadingPanel::Describe(engine::Fields& fields) {
  UIPanel::Describe(fields);
  fields("m_bgImage", m_bgImage);
  fields("m_loadingTransform", m_loadingTransform);
  fields("m_delayBeforeShow", m_delayBeforeShow);
  fields("m_minShowLoadingDuration", m_minShowLoadingDuration);
}

void LoadingPanel::ShowPanel(bool showInstance) {
  UIPanel::ShowPanel(showInstance);
  m_loadingTransform->SetActive(false);
  m_bgImage->color.a = 0;
  m_panelStartTime = engine::Time::Now();
}

void LoadingPanel::HidePanel(bool hideInstance) {
  UIPanel::HidePanel(hideInstance);
  engine::tween::KillAll(m_loadingTransform);
  if (ShowLoading) TriggerVisual.Raise(false);
}

void LoadingPanel::Tick() {
  if (State != PanelState::Show && State != PanelState::Showing) return;
  const float now = engine::Time::Now();
  // With the default durations of 0.5, a panel shown at 10.0 brings up the spinner at 10.5 and
  // sets `m_canHide` again at 11.0. A load that ends before 10.5 finds it still true.
  if (!ShowLoading) {
    if (now - m_panelStartTime >= m_delayBeforeShow) ShowLoadingVisual();
  } else if (now - m_showLoadingStartTime >= m_minShowLoadingDuration) {
    m_canHide.Set(true);
  }
}

void LoadingPanel::ShowLoadingVisual() {
  namespace tween = engine::tween;
  tween::Value(this, m_bgImage->color.a, 1, SHOW_ANIM_DURATION_SEC, [this](float a) { m_bgImage->color.a = a; });
  tween::After(this, kTriggerVisualDelay, [this] { TriggerVisual.Raise(true); });
  m_loadingTransform->SetActive(true);
  tween::Spin(this, m_loadingTransform, {0, 0, -360}, kSecondsPerTurn).Eased(engine::Ease::Linear).Looped();
  m_showLoadingStartTime = engine::Time::Now();
  m_canHide.Set(false);
  ShowLoading = true;
}

}  // namespace framework
