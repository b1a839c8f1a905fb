#pragma once

#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/render/screen_overlay.h"

namespace engine {
class Button;
class Canvas;
class EventSystem;
}  // namespace engine

namespace engine::internal {

class CanvasBatch;

/// Knows the enabled canvases and event systems, and gives them their turns in the frame.
class UiSystem : public Object, public ScreenOverlay {
 public:
  UiSystem();
  ~UiSystem() override;

  /// As they are drawn: those in the world, those of cameras, then overlays, each by sorting order.
  std::vector<Canvas*> CanvasesInOrder() const;
  void UpdateLayout();
  void Draw(const Canvas& canvas, DrawList& list);
  void DrawOverlay(DrawList& list) override;

  std::vector<Ref<Canvas>> canvases;
  std::vector<Ref<EventSystem>> eventSystems;
  Event<Button&> buttonClicked;

 private:
  void ProcessTouches();
  void PrepareFrame();

  /// Made when something is first drawn, so a game that is never drawn keeps no atlas.
  std::unique_ptr<CanvasBatch> batch;
};

}  // namespace engine::internal
