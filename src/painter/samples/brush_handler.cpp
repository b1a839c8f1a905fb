/*
 * Turns touches into brush positions for a `ModelDrawer`. Waking sets up the surface and resets
 * the brush; after that, each frame casts a ray from the last known pointer position and moves or
 * resets the brush. Drawing is switched on and off by the component's own state if `alwaysDraw` is
 * set, and by the first touch otherwise.
 */
#include "painter/samples/brush_handler.h"

#include "engine/core/global.h"
#include "engine/physics/physics.h"
#include "engine/platform/input.h"

namespace painter {

void BrushHandler::Describe(engine::Fields& fields) {
  fields("modelDrawer", modelDrawer);
  fields("camera", camera);
  fields("paintableMesh", paintableMesh);
  fields("alwaysDraw", alwaysDraw);
}

void BrushHandler::OnWake() {
  modelDrawer->camera = camera;
  modelDrawer->PaintSetup(paintableMesh->GetNode(), paintableMesh->SharedMesh(),
                          *engine::Ref<engine::Material>(paintableMesh->OwnMaterial()));
  modelDrawer->ResetBrush();
}

void BrushHandler::OnEnable() {
  if (alwaysDraw) modelDrawer->StartDrawing();
}

void BrushHandler::OnDisable() {
  // The drawer may already be gone when this component is disabled, so the reference is tested
  // first.
  if (alwaysDraw && modelDrawer) modelDrawer->StopDrawing();
}

void BrushHandler::OnFrame() {
  const std::span<const engine::Touch> touches = engine::Global<engine::Input>().Touches();
  if (!touches.empty()) pointer = touches.front().position;
  // Comes before `StartDrawing`, so a new stroke begins at the new touch and not where the last
  // one ended.
  MoveBrush();
  if (alwaysDraw || touches.empty()) return;
  if (touches.front().phase == engine::TouchPhase::Began) modelDrawer->StartDrawing();
  if (touches.front().IsOver()) modelDrawer->StopDrawing();
}

void BrushHandler::MoveBrush() {
  const auto hit = engine::Physics::Raycast(camera->ScreenPointToRay(pointer));
  // Off the colliders the brush is reset, not left at the last point hit, where drawing would go
  // on.
  if (!hit) return modelDrawer->ResetBrush();
  parameters.Position = hit->point;
  modelDrawer->UpdateParameters(parameters);
}

}  // namespace painter
