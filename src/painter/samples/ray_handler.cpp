/*
 * Paints along a node's forward axis, one immediate step for each frame in which the key is held.
 * The node supplies position, direction and distance, and the drawer receives them before it
 * draws. A static mesh is set up once on waking, while a skinned one is set up again before each
 * step.
 */
#include "painter/samples/ray_handler.h"

#include "engine/core/global.h"
#include "engine/platform/input.h"
#include "engine/render/debug_lines.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace painter {

using engine::Vec3;

void RayHandler::Describe(engine::Fields& fields) {
  fields("modelDrawer", modelDrawer);
  fields("camera", camera);
  fields("paintableMesh", paintableMesh);
  fields("ray", ray);
  fields("falloff", falloff);
  fields("materialIndex", materialIndex);
}

void RayHandler::OnWake() {
  modelDrawer->camera = camera;
  SetUpSurface();
  modelDrawer->ResetBrush();
}

void RayHandler::SetUpSurface() {
  const engine::Ref<engine::Material> material = paintableMesh->OwnMaterial(materialIndex);
  // The skinned case hands over the renderer itself, so that its current pose can be baked; the
  // static case needs just the shared mesh.
  if (const auto skinned = paintableMesh.As<engine::SkinnedMeshRenderer>()) {
    return modelDrawer->PaintSetup(skinned->GetNode(), *skinned, *material);
  }
  modelDrawer->PaintSetup(paintableMesh->GetNode(), paintableMesh->SharedMesh(), *material);
}

void RayHandler::OnFrame() {
  const auto& input = engine::Global<engine::Input>();
  if (input.KeyHeld(' ')) Paint();
  // With both keys held, this frame's mark is painted first and the brush is reset afterwards.
  if (input.KeyHeld('r')) modelDrawer->ResetBrush();
}

void RayHandler::Paint() {
  parameters.Position = ray->Position();
  parameters.Direction = ray->Forward();
  parameters.Distance = ray->LocalScale().x;
  parameters.Falloff = falloff;
  if (paintableMesh.As<engine::SkinnedMeshRenderer>()) {
    // The pose has moved on since the last time, and baking it takes the scale in.
    SetUpSurface();
    const engine::Node& body = *paintableMesh->GetNode();
    // The scale is 1 because the baked vertices already contain it; with a node scale of 2,
    // passing it again would place the surface at four times its size.
    modelDrawer->UpdateParameters(engine::Trs(body.Position(), body.Rotation(), Vec3(1)), parameters);
  } else {
    modelDrawer->UpdateParameters(parameters);
  }
  modelDrawer->DrawImmediately();
}

void RayHandler::OnDestroy() {
  if (modelDrawer) modelDrawer->Dispose();
}

void RayHandler::OnDrawGizmos() {
  // Draws eight lines, at 0 to 315 degrees, that outline a cylinder around the ray. Without a ray
  // the loop does not run at all.
  for (float degrees = 0; ray && degrees < 360; degrees += 45) {
    const Vec3 start = ray->Position() + engine::AngleAxis(degrees, ray->Forward()) * ray->Up() * ray->LocalScale().x;
    engine::Global<engine::DebugLines>().AddLine(start, start + ray->Forward() * ray->LocalScale().z, engine::kGreen);
  }
}

}  // namespace painter
