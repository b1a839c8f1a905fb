/*
 * Queues callbacks until the loading overlay may be hidden. Panel signals tell it which overlay is
 * current; `Wait` answers at once or queues the callback and watches that overlay's `CanHide`. A
 * true value, or the hide of the overlay, empties the queue.
 */
#include "framework/ui/loading/ui_loading_awaiter.h"

#include "engine/inject/container.h"
#include "framework/ui/loading/loading_panel.h"

namespace framework {

UILoadingAwaiter::UILoadingAwaiter(engine::Container& container) {
  const auto signalBus = container.Resolve<engine::SignalBus>();
  signalBus->Subscribe(this, &UILoadingAwaiter::OnShowPanel);
  signalBus->Subscribe(this, &UILoadingAwaiter::OnHidePanel);
}

void UILoadingAwaiter::OnShowPanel(const ShowPanelSignal& signal) {
  const auto overlay = signal.Panel.As<LoadingPanel>();
  if (!overlay) return;
  m_loadingPanel = overlay;
  overlay->TriggerVisual.Add(this, &UILoadingAwaiter::OnTriggerVisual);
}

void UILoadingAwaiter::OnHidePanel(const HidePanelSignal& signal) {
  if (!signal.Panel.As<LoadingPanel>() || !m_loadingPanel) return;
  m_loadingPanel->TriggerVisual.Remove(this, &UILoadingAwaiter::OnTriggerVisual);
  // Cleared before the callbacks run, so one that calls `Wait` again is answered at once.
  m_loadingPanel = nullptr;
  // Somebody else has hidden the overlay, which will therefore never say that it may be hidden.
  ReleaseCallbacks();
}

void UILoadingAwaiter::OnTriggerVisual(bool visible) { (visible ? LoadingVisualShow : LoadingVisualHide).Raise(); }

void UILoadingAwaiter::Wait(engine::Callback<> callback) {
  if (!m_loadingPanel || m_loadingPanel->CanHide().Value()) return callback();
  m_callbacks.push_back(std::move(callback));
  // One subscription serves the whole queue, so a second waiter replaces it rather than adding
  // another.
  m_canHideSubscription.Dispose();
  m_canHideSubscription = m_loadingPanel->CanHide().Subscribe(this, &UILoadingAwaiter::OnCanHide);
}

void UILoadingAwaiter::OnCanHide(bool canHide) {
  if (canHide) ReleaseCallbacks();
}

void UILoadingAwaiter::ReleaseCallbacks() {
  m_canHideSubscription.Dispose();
  // The queue is emptied first, so a callback that waits again joins a new queue and does not
  // disturb this loop.
  for (const auto& callback : std::exchange(m_callbacks, {})) callback();
}

}  // namespace framework
