/*
 * Runs a panel's state, its subscriptions by stage and the animation of its parts. `ShowPanel` and
 * `HidePanel` set a passing state and start one routine, which triggers each animator after its
 * delay, waits until all have arrived and then sets the final state. Subscriptions of the show
 * stage end with the hide, those made before it in `DeInitialize`.
 */
#include "framework/ui/panels/ui_panel.h"

#include "engine/animation/animator.h"
#include "engine/inject/container.h"
#include "framework/ui/panel_signals.h"
#include "framework/ui/ui_manager.h"

namespace framework {

void UIPanel::Describe(engine::Fields& fields) {
  fields("m_layerOrder", m_layerOrder);
  fields("m_animators", m_animators);
}

void UIPanel::Inject(engine::Container& container) {
  UIManager = container.Resolve<framework::UIManager>();
  m_signalBus = container.Resolve<engine::SignalBus>();
}

void UIPanel::Initialize(const PanelData& data) {
  CurrentSubscriptionStage = SubscriptionStage::Inactive;
  BaseData = data;
}

void UIPanel::UpdatePanel(const PanelData& data) { BaseData = data; }

void UIPanel::DeInitialize() {
  BaseData.reset();
  FreeSubscribers(SubscriptionStage::Inactive);
  CurrentSubscriptionStage = SubscriptionStage::None;
}

void UIPanel::ShowPanel(bool showInstance) {
  CurrentSubscriptionStage = SubscriptionStage::Show;
  State = PanelState::Showing;
  AnimateTo(PanelState::Show, showInstance);
  // Fired last, so that receivers find the state and the subscription stage already set.
  m_signalBus->Fire(ShowPanelSignal{this});
}

void UIPanel::HidePanel(bool hideInstance) {
  State = PanelState::Hiding;
  AnimateTo(PanelState::Hide, hideInstance);
  FreeSubscribers(SubscriptionStage::Show);
  CurrentSubscriptionStage = SubscriptionStage::Inactive;
  m_signalBus->Fire(HidePanelSignal{this});
}

void UIPanel::InvokeHidePanel() { UIManager->HidePanel(PanelId); }

void UIPanel::AnimateTo(PanelState target, bool instant) {
  // A show overtaken by a hide must stop, or it could still set `State` to `Show` later.
  m_animationRoutine.Stop();
  m_animationRoutine = Start(PlayAnimators(target == PanelState::Show, instant));
}

engine::Task UIPanel::PlayAnimators(bool showing, bool instant) {
  std::vector<UIPanelAnimator> waiting = m_animators;
  for (float elapsed = 0; !waiting.empty(); elapsed += engine::Time::Delta()) {
    std::erase_if(waiting, [&](const UIPanelAnimator& part) {
      // With a delay of 0.25 and frames of 0.1 seconds, the part starts on the fourth pass, when
      // `elapsed` is 0.3.
      if ((showing ? part.ShowConfig : part.HideConfig).Delay > elapsed) return false;
      showing ? part.PlayShow(instant) : part.PlayHide(instant);
      return true;
    });
    // Even after the last trigger a frame passes before the first look at whether the animators
    // have arrived.
    co_await engine::NextFrame();
  }

  // An animator that is missing or switched off would never get there.
  const auto hasArrived = [showing](const UIPanelAnimator& part) {
    return !part.m_animator || !part.m_animator->IsActiveAndEnabled() || (showing ? part.IsShow() : part.IsHide());
  };
  while (!std::ranges::all_of(m_animators, hasArrived)) co_await engine::NextFrame();
  State = showing ? PanelState::Show : PanelState::Hide;
}

}  // namespace framework
