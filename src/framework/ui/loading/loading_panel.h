#pragma once

#include "engine/core/reactive.h"
#include "framework/ui/panels/ui_panel.h"

namespace engine {
class Image;
}

namespace framework {

/// The overlay that covers the screen while a module loads. It stays invisible at first, so that a fast load shows
/// nothing, and once its spinner is up it asks to stay for a moment. All its times are scaled seconds.
class LoadingPanel final : public UIPanel {
 public:
  static constexpr float SHOW_ANIM_DURATION_SEC = 0.2f;

  void Describe(engine::Fields& fields) override;
  void ShowPanel(bool showInstance) override;
  void HidePanel(bool hideInstance) override;
  void Tick() override;

  /// False while hiding it would make the spinner flicker.
  const engine::ReactiveProperty<bool>& CanHide() const { return m_canHide; }

  /// The spinner has come up.
  bool ShowLoading = false;
  /// True when the background has half faded in; false when an overlay that was visible hides.
  engine::Event<bool> TriggerVisual;

 private:
  void ShowLoadingVisual();

  engine::Ref<engine::Image> m_bgImage;
  engine::Ref<engine::Node> m_loadingTransform;
  float m_delayBeforeShow = 0.5f;
  float m_minShowLoadingDuration = 0.5f;

  float m_panelStartTime = 0;
  float m_showLoadingStartTime = 0;
  engine::ReactiveProperty<bool> m_canHide{true};
};

}  // namespace framework
