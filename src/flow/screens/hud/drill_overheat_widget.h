#pragma once

#include "framework/ui/widgets/ui_animated_widget.h"

namespace engine {
class CanvasGroup;
class Image;
class SignalBus;
}  // namespace engine

namespace gameplay {
struct DrillOverheatProgressSignal;
}

namespace flow {

/// The drill's heat as an arc, which fades in while the drill heats up and out once it cools. It needs no call from
/// its panel.
class DrillOverheatWidget final : public framework::UiAnimatedWidget {
 public:
  void Describe(engine::Fields& fields) override;
  void Inject(engine::Container& container) override;

  // Both do nothing to a gauge that is always shown.
  void Show() { SetShowed(true); }
  void Hide() { SetShowed(false); }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void ProceedDrillOverheadProgressSignal(const gameplay::DrillOverheatProgressSignal& signal);
  void SetShowed(bool show);
  void FadeInOut(bool fadeIn);

  engine::Ref<engine::Image> progressImage;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  float fadeInOutDuration = 0;
  bool alwaysShow = false;

  bool showed = false;
  engine::Ref<engine::SignalBus> signalBus;
};

}  // namespace flow
