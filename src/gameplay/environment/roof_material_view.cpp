/*
 * Sets the tiling once, on waking, so later scaling leaves it unchanged.
 */
#include "gameplay/environment/roof_material_view.h"

#include "engine/render/renderer.h"

namespace gameplay {

void RoofMaterialView::Describe(engine::Fields& fields) {
  fields("renderer", renderer);
  fields("scaleCoefficient", scaleCoefficient);
}

void RoofMaterialView::OnWake() {
  const engine::Vec3 scale = GetNode()->LocalScale();
  // A slab scaled 14 by 21 gets 2 by 3 repeats.
  renderer->OwnMaterial()->SetTextureScale(engine::kMainTexture, engine::Vec2(scale.x, scale.z) / scaleCoefficient);
}

}  // namespace gameplay
