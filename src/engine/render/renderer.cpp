/*
 * Lists an enabled renderer on the Stage and keeps its materials. OnEnable and OnDisable add and
 * remove it there, and IsVisible tests its bounds against the Stage's cameras. OwnMaterial swaps a
 * shared material for a copy, so that later edits stay with this renderer.
 */
#include "engine/render/renderer.h"

#include <algorithm>

#include "engine/core/global.h"
#include "engine/render/camera.h"
#include "engine/render/stage.h"

namespace engine {

void Renderer::Describe(Fields& fields) {
  fields("materials", materials);
  fields("material", firstMaterial);
  fields("castShadows", castShadows);
  fields("shadowsOnly", shadowsOnly);
  fields("receiveShadows", receiveShadows);
  fields("sortingOrder", sortingOrder);
  fields("foreground", foreground);
}

void Renderer::OnContentRead() {
  // The single "material" goes into place 0, over whatever "materials" gave there.
  if (firstMaterial) SetSharedMaterial(std::exchange(firstMaterial, nullptr));
}

bool Renderer::IsVisible() const {
  if (!IsActiveAndEnabled()) return false;
  const Bounds bounds = WorldBounds();
  return std::ranges::any_of(Global<Stage>().cameras, [&](const Camera* camera) {
    return camera && camera->cullingMask.Contains(GetNode()->Layer()) && camera->GetFrustum().Intersects(bounds);
  });
}

std::shared_ptr<Material> Renderer::SharedMaterial(int index) const {
  return index >= 0 && index < std::ssize(materials) ? materials[index] : nullptr;
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material, int index) {
  if (index >= std::ssize(materials)) materials.resize(index + 1);
  materials.at(index) = std::move(material);
}

std::shared_ptr<Material> Renderer::OwnMaterial(int index) {
  if (!SharedMaterial(index)) return nullptr;
  ownMaterials.resize(materials.size());
  // The weak reference marks the copy made here. Once another material is set at that place the
  // two differ, and it is cloned again.
  if (ownMaterials[index].lock() != materials[index])
    ownMaterials[index] = materials[index] = materials[index]->Clone();
  return materials[index];
}

void Renderer::OnEnable() { Global<Stage>().renderers.emplace_back(this); }

void Renderer::OnDisable() {
  std::erase(Global<Stage>().renderers, this);
  // Cleared so that being enabled again out of view does not count as going out of view.
  wasVisible = false;
}

}  // namespace engine
