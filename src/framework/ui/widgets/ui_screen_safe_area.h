#pragma once

#include "engine/scene/component.h"

namespace engine {
class CanvasScaler;
}

namespace framework {

/// Pads a rectangle that fills its canvas, so that what is on it keeps clear of notches and rounded corners.
class UIScreenSafeArea final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  /// Does nothing outside a scaled canvas.
  void ResizeSafeArea();
  /// In pixels.
  static engine::Rect GetScreenSafeArea();

 private:
  void OnWake() override { ResizeSafeArea(); }
  void OnEnable() override;
  void OnDisable() override;

  engine::Ref<engine::CanvasScaler> m_CanvasScaler;
  bool m_LeftSide = true;
  bool m_RightSide = true;
  bool m_UpSide = true;
  bool m_BottomSide = true;
};

}  // namespace framework
