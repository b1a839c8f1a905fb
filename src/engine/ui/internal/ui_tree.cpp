/*
 * Folds canvas groups into one state: `At` climbs to the root, then applies `Enter` on the way
 * back down.
 */
#include "engine/ui/internal/ui_tree.h"

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"

namespace engine::internal {

GroupState GroupState::At(const Node* node) { return node ? At(node->Parent()).Enter(*node) : GroupState(); }

// Alphas multiply, so 0.5 inside 0.5 gives 0.25, and a flag once false stays false.
GroupState GroupState::Enter(const Node& child) const {
  const auto* group = Enabled<CanvasGroup>(child);
  if (!group) return *this;
  return {alpha * Clamp01(group->alpha), interactable && group->interactable, blocksRaycasts && group->blocksRaycasts};
}

bool IsPartOfParent(const Node& child) { return child.IsActiveSelf() && !child.Get<Canvas>(); }

}  // namespace engine::internal
