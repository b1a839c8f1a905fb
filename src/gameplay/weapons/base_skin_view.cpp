#include "gameplay/weapons/base_skin_view.h"

#include "engine/assets/fields.h"
#include "engine/render/renderer.h"
#include "gameplay/abilities/ability_asset.h"

namespace gameplay {

void BaseSkinView::Describe(engine::Fields& fields) {
  fields("handRenderer", handRenderer);
  fields("abilities", abilities);
}

void BaseSkinView::SetHandVisible(bool visible) {
  if (handRenderer) handRenderer->SetEnabled(visible);
}

}  // namespace gameplay
