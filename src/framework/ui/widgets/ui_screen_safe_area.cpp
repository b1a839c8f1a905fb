/*
 * Turns the screen's safe area from pixels into canvas units and sets it as the rectangle's
 * offsets. This happens on waking and again, while the component is enabled, whenever orientation
 * or resolution changes.
 */
#include "framework/ui/widgets/ui_screen_safe_area.h"

#include "engine/core/global.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/util/device_change.h"

namespace framework {

void UIScreenSafeArea::Describe(engine::Fields& fields) {
  fields("m_CanvasScaler", m_CanvasScaler);
  fields("m_LeftSide", m_LeftSide);
  fields("m_RightSide", m_RightSide);
  fields("m_UpSide", m_UpSide);
  fields("m_BottomSide", m_BottomSide);
}

void UIScreenSafeArea::OnEnable() {
  DeviceChange::OnOrientationChange().Add(this, &UIScreenSafeArea::ResizeSafeArea);
  DeviceChange::OnResolutionChange().Add(this, &UIScreenSafeArea::ResizeSafeArea);
}

void UIScreenSafeArea::OnDisable() {
  // These must mirror the pairs added in `OnEnable`, or a disabled component would go on being
  // resized.
  DeviceChange::OnOrientationChange().Remove(this, &UIScreenSafeArea::ResizeSafeArea);
  DeviceChange::OnResolutionChange().Remove(this, &UIScreenSafeArea::ResizeSafeArea);
}

engine::Rect UIScreenSafeArea::GetScreenSafeArea() { return engine::Global<engine::Screen>().safeArea; }

void UIScreenSafeArea::ResizeSafeArea() {
  // A scaler set in the template's data wins; otherwise the one found among the parents is kept
  // for later calls.
  if (!m_CanvasScaler) m_CanvasScaler = GetNode()->GetInParents<engine::CanvasScaler>();
  auto* rect = GetNode()->Get<engine::RectTransform>();
  if (!m_CanvasScaler || !rect) return;

  const engine::Vec2 screen(engine::Global<engine::Screen>().size);
  const engine::Vec2 unitsPerPixel = m_CanvasScaler->referenceResolution / screen;
  const engine::Rect safe = GetScreenSafeArea();
  // With a reference width of 1000 on a 2000 pixel screen, a unit is two pixels. A safe area from
  // 100 to 1900 gives 100 * 0.5 = 50 on the left and (1900 - 2000) * 0.5 = -50 on the right,
  // negative meaning inwards. A side that is switched off multiplies its offset by 0 and reaches
  // the edge.
  rect->SetOffsets(safe.position * unitsPerPixel * engine::Vec2(m_LeftSide, m_BottomSide),
                   (safe.Max() - screen) * unitsPerPixel * engine::Vec2(m_RightSide, m_UpSide));
}

}  // namespace framework
