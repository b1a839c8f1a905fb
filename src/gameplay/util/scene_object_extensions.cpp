/*
 * Changes layers, children and positions of nodes, with the null checks made here so that callers
 * can leave them out.
 */
#include "gameplay/util/scene_object_extensions.h"

#include "engine/physics/physics.h"
#include "framework/core/extensions/layers.h"

namespace gameplay::SceneObjectExtensions {

void SetLayerRecursively(engine::Node* node, int layerNumber) {
  if (node) framework::Layers::SetLayerOnAll(*node, layerNumber);
}

// The largest int as the count means that the number of children sets the limit.
void DestroyAllChildren(engine::Node* node) { DestroyChildren(node, std::numeric_limits<int>::max()); }

void DestroyChildren(engine::Node* node, int count) {
  if (!node) return;
  for (int i = 0; i < std::min(count, node->ChildCount()); ++i) node->Child(i)->Destroy();
}

void PinToSurface(engine::Node* node) {
  constexpr float kMaxDrop = 100;
  if (!node) return;
  for (const engine::RaycastHit& hit : engine::Physics::RaycastAll({node->Position(), -engine::kUp}, kMaxDrop)) {
    // The ray starts at the node's own position, so its own collider may be among the hits and
    // must be passed over. A collider on a child node counts as another node's. With no other hit
    // the node stays where it is.
    if (hit.collider->GetNode() != node) return node->SetPosition(hit.point);
  }
}

}  // namespace gameplay::SceneObjectExtensions
