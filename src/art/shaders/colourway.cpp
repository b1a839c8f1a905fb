/*
 * Tints each mesh renderer whose node name is a key in `coats`; others keep their colour.
 */
#include "art/shaders/colourway.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"

namespace art {

void Colourway::Describe(engine::Fields& fields) { fields("coats", coats); }

void Colourway::OnWake() {
  // Includes inactive nodes, since nothing here paints them when they are switched on later.
  for (auto* renderer : GetNode()->GetScene()->GetAll<engine::MeshRenderer>(engine::Inactive::Include)) {
    const auto coat = coats.find(renderer->GetNode()->name);
    if (coat != coats.end()) renderer->color = coat->second;
  }
}

}  // namespace art
