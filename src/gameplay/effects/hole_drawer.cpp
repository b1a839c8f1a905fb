/*
 * Passes each hole on to all the skin parts of a body, and each part hands it as a ray to the
 * drawer that paints its mesh. The first hole sets up the painters, which needs the injected
 * camera controller. The look of the dead is a separate step that touches only materials, so it
 * works on a body that was never painted.
 */
#include "gameplay/effects/hole_drawer.h"

#include "engine/inject/container.h"
#include "engine/render/camera.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "framework/core/extensions/vector_extension.h"
#include "gameplay/effects/death_hole_particle.h"
#include "gameplay/player/camera_controller.h"
#include "painter/model_drawer.h"

namespace gameplay {

using namespace engine;

namespace {
constexpr PropertyId kDeadColors[] = {"_Color", "_ColorBack", "_FresnelColor"};
constexpr PropertyId kDeadNumbers[] = {"_SpecValue", "_FresnelTo", "_FresnelFrom"};
}  // namespace

std::string DrawHoleData::ToString() const {
  using framework::VectorExtension::ToFullString;
  return fmt::format("[DrawHoleData position={0} direction={1} radius={2}]", ToFullString(position),
                     ToFullString(direction), radius);
}

void HoleSkinPart::Describe(Fields& fields) {
  fields("modelDrawer", modelDrawer);
  fields("paintableMesh", paintableMesh);
  fields("falloff", falloff);
  fields("referenceDeadMaterial", referenceDeadMaterial);
}

void HoleSkinPart::Inject(Container& container) { cameraController = container.Resolve<CameraController>(); }

void HoleSkinPart::OnDestroy() {
  if (modelDrawer) modelDrawer->Dispose();
}

void HoleSkinPart::Init() {
  modelDrawer->camera = &cameraController->Camera();
  SetUpPainter();
  modelDrawer->ResetBrush();
}

void HoleSkinPart::SetUpPainter() {
  Material& material = *paintableMesh->OwnMaterial();
  if (const auto skinned = paintableMesh.As<SkinnedMeshRenderer>()) {
    modelDrawer->PaintSetup(paintableMesh->GetNode(), *skinned, material);
  } else {
    modelDrawer->PaintSetup(paintableMesh->GetNode(), paintableMesh->SharedMesh(), material);
  }
}

void HoleSkinPart::DrawHole(const DrawHoleData& data) {
  // The hole's radius serves as the length of the ray, so the paint reaches as deep as the hole is
  // wide from its middle.
  painter::RayDrawerParameters ray;
  ray.Position = data.position;
  ray.Direction = data.direction;
  ray.Distance = data.radius;
  ray.Falloff = falloff;
  if (paintableMesh.As<SkinnedMeshRenderer>()) {
    // Setting up again takes the pose of this moment, which already holds the scale.
    SetUpPainter();
    const Node& node = *paintableMesh->GetNode();
    // The matrix has a scale of 1 because the pose is already scaled. With the node's own scale, a
    // body scaled by 2 would be painted as if it were 4 times the size.
    modelDrawer->UpdateParameters(Trs(node.Position(), node.Rotation(), Vec3(1)), ray);
  } else {
    modelDrawer->UpdateParameters(ray);
  }
  modelDrawer->DrawImmediately();
}

void HoleSkinPart::SetDeadSettings() {
  // Values are copied into the mesh's own material instead of putting the reference in its place,
  // so the mesh keeps the material that the painter was set up with.
  Material& material = *paintableMesh->OwnMaterial();
  material.SetMainTexture(referenceDeadMaterial->MainTexture());
  for (const PropertyId id : kDeadColors) material.SetColor(id, referenceDeadMaterial->GetColor(id));
  for (const PropertyId id : kDeadNumbers) material.SetFloat(id, referenceDeadMaterial->GetFloat(id));
}

void HoleDrawer::Describe(Fields& fields) {
  fields("skinParts", skinParts);
  fields("puffColor", puffColor);
}

void HoleDrawer::Inject(Container& container) {
  deathHoleParticleProvider = container.Resolve<DeathHoleParticleProvider>();
}

void HoleDrawer::Init() {
  // The flag is set on the first call, so later holes, or an early call from outside, don't set
  // the painters up again.
  if (std::exchange(inited, true)) return;
  for (const Ref<HoleSkinPart>& part : skinParts) part->Init();
}

void HoleDrawer::DrawHole(const DrawHoleData& data) {
  Init();
  for (const Ref<HoleSkinPart>& part : skinParts) part->DrawHole(data);
}

void HoleDrawer::DrawHole(const DrawHoleData& data, Node* hittedTransform) {
  // There is one puff per hole, however many parts are painted. Without a hit node it hangs on the
  // body's own node.
  deathHoleParticleProvider->PlayParticle(data.position, LookRotation(data.direction),
                                          hittedTransform ? hittedTransform : GetNode(), puffColor);
  DrawHole(data);
}

void HoleDrawer::SetDeadState() {
  for (const Ref<HoleSkinPart>& part : skinParts) part->SetDeadSettings();
}

}  // namespace gameplay
