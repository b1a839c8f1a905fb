#include "engine/ui/internal/ui_system.h"

#include "engine/core/global.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/internal/canvas_batch.h"
#include "engine/ui/internal/canvas_painter.h"
#include "engine/ui/internal/glyph_atlas.h"

namespace engine::internal {

UiSystem::UiSystem() {
  Engine::On(Phase::Input).Add(this, &UiSystem::ProcessTouches);
  Engine::On(Phase::Layout).Add(this, &UiSystem::PrepareFrame);
  Global<Graphics>().AddOverlay(this);
}

UiSystem::~UiSystem() = default;

std::vector<Canvas*> UiSystem::CanvasesInOrder() const {
  // Finding a canvas's place walks up the hierarchy, so it is done once for each and not for every comparison.
  using Placed = std::pair<std::tuple<float, bool, int>, Canvas*>;
  std::vector<Placed> placed;
  for (Canvas* canvas : canvases) {
    if (!canvas) continue;
    const Camera* camera = canvas->ViewCamera();
    placed.push_back({{camera ? camera->depth : kInfinity, !canvas->IsInWorld(), canvas->sortingOrder}, canvas});
  }
  std::ranges::stable_sort(placed, {}, &Placed::first);
  std::vector<Canvas*> ordered(placed.size());
  std::ranges::transform(placed, ordered.begin(), &Placed::second);
  return ordered;
}

void UiSystem::ProcessTouches() {
  if (EventSystem* current = EventSystem::Current()) current->ProcessTouches();
}

void UiSystem::PrepareFrame() {
  UpdateLayout();
  // A game that is never drawn packs nothing, so it need not keep count of what it loaded.
  if (auto* loaded = FindGlobal<LoadedSprites>(); loaded && !Global<Graphics>().HasContext()) loaded->Take();
  if (auto* glyphs = FindGlobal<GlyphAtlas>()) glyphs->MakeRoom();
}

void UiSystem::UpdateLayout() {
  for (Canvas* canvas : CanvasesInOrder()) canvas->UpdateLayout();
}

void UiSystem::Draw(const Canvas& canvas, DrawList& list) {
  if (!batch) batch = std::make_unique<CanvasBatch>();
  batch->PackLoaded();
  CanvasPainter(*batch, list).Paint(canvas);
}

void UiSystem::DrawOverlay(DrawList& list) {
  for (const Canvas* canvas : CanvasesInOrder()) {
    if (canvas->IsOverlay()) Draw(*canvas, list);
  }
}

}  // namespace engine::internal
