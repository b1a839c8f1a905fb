/*
 * Lists the skin's fields and passes hand visibility and the shoulder on to the renderer and the
 * arm. A skin may lack either one, and the call then does nothing.
 */
#include "gameplay/weapons/base_skin_view.h"

#include "engine/assets/fields.h"
#include "engine/render/renderer.h"
#include "gameplay/abilities/ability_asset.h"
#include "gameplay/weapons/telescopic_sleeve.h"

namespace gameplay {

void BaseSkinView::Describe(engine::Fields& fields) {
  fields("handRenderer", handRenderer);
  fields("abilities", abilities);
  fields("arm", arm);
}

void BaseSkinView::SetHandVisible(bool visible) {
  if (handRenderer) handRenderer->SetEnabled(visible);
}

void BaseSkinView::AttachArm(engine::Node* shoulder) {
  if (arm) arm->Attach(shoulder);
}

}  // namespace gameplay
