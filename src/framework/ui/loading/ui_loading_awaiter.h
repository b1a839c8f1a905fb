#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "framework/ui/panel_signals.h"

namespace framework {

class LoadingPanel;

/// Follows the loading overlay, for those who want to hide it without making its spinner flicker.
class UILoadingAwaiter final : public engine::Object {
 public:
  explicit UILoadingAwaiter(engine::Container& container);

  /// Calls back as soon as the overlay may be hidden: inside this call, unless its spinner has only just come up.
  void Wait(engine::Callback<> callback);

  /// The overlay has begun to cover the screen.
  engine::Event<> LoadingVisualShow;
  engine::Event<> LoadingVisualHide;

 private:
  void OnShowPanel(const ShowPanelSignal& signal);
  void OnHidePanel(const HidePanelSignal& signal);
  void OnTriggerVisual(bool visible);
  void OnCanHide(bool canHide);
  void ReleaseCallbacks();

  std::vector<engine::Callback<>> m_callbacks;
  engine::Ref<LoadingPanel> m_loadingPanel;
  engine::Subscription m_canHideSubscription;
};

}  // namespace framework
