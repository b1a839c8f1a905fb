/*
 * Hangs a frame mesh in front of the camera when it wakes, with a material built from the fields.
 * The mesh has no visible area by itself: the shader opens it up by the width and aspect it is
 * given. The two setters store their value and pass it on once the material exists.
 */
#include "art/shaders/vignette_renderer.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"

namespace art {
namespace {

/// Two rings of vertices in the same places. Their texture coordinate tells the shader which to pull inwards.
std::shared_ptr<engine::Mesh> MakeFrameMesh() {
  engine::MeshData frame;
  // Corners run from bottom left by way of top left and top right to bottom right. Each gives an
  // even vertex with coordinate 0 and an odd one with 1, so the top left has 2 and 3.
  for (const engine::Vec3& corner : {engine::Vec3(-1, -1, 0), {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}}) {
    for (const float inner : {0.0f, 1.0f}) {
      frame.vertices.push_back(corner);
      frame.normals.push_back(engine::kForward);
      frame.uvs[0].emplace_back(inner);
    }
  }
  // Two triangles for each side join a corner's pair to the next: 0 1 2 and 1 3 2 make the left
  // side. The last side wraps round to vertices 0 and 1.
  frame.submeshes = {{0, 1, 2, 1, 3, 2, 2, 3, 5, 2, 5, 4, 4, 5, 7, 4, 7, 6, 6, 7, 1, 6, 1, 0}};
  return std::make_shared<engine::Mesh>(std::move(frame));
}

}  // namespace

void VignetteRenderer::Describe(engine::Fields& fields) {
  fields("texture", texture);
  fields("shader", shader);
  fields("tint", tint);
  fields("blendSrc", blendSrc);
  fields("blendDst", blendDst);
  fields("transparency", transparency);
  fields("width", width);
}

void VignetteRenderer::OnWake() {
  camera = GetNode()->Get<engine::Camera>();
  root = engine::Node::Create("Vignette", GetNode());
  // Slightly beyond the near plane, as the camera would clip it any closer.
  root->SetLocalPosition({0, 0, camera->nearClip + 0.1f});
  auto* renderer = root->Add<engine::MeshRenderer>();
  renderer->SetSharedMesh(MakeFrameMesh());
  // Needs `camera` for the aspect and `root` for `SetTransparency`, so both are set up first.
  CreateMaterial();
  renderer->SetSharedMaterial(material);
}

void VignetteRenderer::CreateMaterial() {
  material = std::make_shared<engine::Material>(shader);
  material->SetTexture(MainTex, texture);
  material->SetFloat(Ratio, camera->Aspect());
  // A square picture counts as vertical: aspect 1 gives 1, and 16:9 gives 0.
  material->SetInt(Vertical, camera->Aspect() <= 1);
  material->SetColor(Tint, tint);
  SetWidth(width);
  material->SetInt(BlendSrc, static_cast<int>(blendSrc));
  material->SetInt(BlendDst, static_cast<int>(blendDst));
  SetTransparency(transparency);
  material->state.queue = engine::kOverlayQueue;
}

void VignetteRenderer::SetWidth(float value) {
  width = value;
  if (material) material->SetFloat(Width, width);
}

void VignetteRenderer::SetTransparency(float value) {
  transparency = value;
  // Before waking there is no `root` either. The stored value is applied when `CreateMaterial`
  // calls this again.
  if (!material) return;
  root->SetActive(transparency != 0);
  material->SetFloat(Transparency, transparency);
}

}  // namespace art
