/*
 * Draws a plain quad by default, and makes a graphic its own material on first demand.
 */
#include "engine/ui/graphic.h"

#include "engine/assets/assets.h"
#include "engine/render/material.h"

namespace engine {

void Graphic::Describe(Fields& fields) {
  fields("color", color);
  fields("raycastTarget", raycastTarget);
  fields("material", material);
}

void Graphic::PopulateMesh(UiMesh& mesh) const { mesh.AddQuad(GetRect(), color); }

Material& Graphic::OwnMaterial() {
  // A material assigned since the last clone differs from `ownMaterial` and is cloned anew;
  // otherwise the earlier clone is returned.
  if (!material || material.get() != ownMaterial) {
    material = (material ? material : Assets::Require<Material>("ui"))->Clone();
    material->repeat = true;
    ownMaterial = material.get();
  }
  return *material;
}

}  // namespace engine
