/*
 * Scrolls a texture with one endless tween. The material is fetched on waking, so that the start
 * can hand it to the tween.
 */
#include "flow/screens/toolkit/offset_image_material_loop.h"

#include "engine/assets/fields.h"
#include "engine/render/material.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"

namespace flow {

void OffsetImageMaterialLoop::Describe(engine::Fields& fields) {
  fields("image", image);
  fields("duration", duration);
  fields("direction", direction);
}

void OffsetImageMaterialLoop::OnWake() { material = &image->OwnMaterial(); }

void OffsetImageMaterialLoop::OnStart() {
  KillAll();
  if (!material) return;
  const auto scroll = [this](engine::Vec2 offset) { material->SetTextureOffset(engine::kMainTexture, offset); };
  // Incremental loops add up: with direction (1, 0) and 15 seconds, the offset is 1 after 15
  // seconds and 2 after 30, with no jump back.
  sequence = engine::tween::Value(this, engine::Vec2(0), direction, duration, scroll)
                 .Targeting(material)
                 .Eased(engine::Ease::Linear)
                 .Looped(engine::Tween::kForever, engine::Loop::Incremental)
                 .Unscaled();
}

}  // namespace flow
