#pragma once

#include "engine/scene/component.h"

namespace engine::internal {

/// An alpha below this shows nothing.
inline constexpr float kInvisible = 1.0f / 255;

/// The node's `T`, unless that is switched off.
template <class T>
T* Enabled(const Node& node) {
  T* component = node.Get<T>();
  return component && component->IsEnabled() ? component : nullptr;
}

/// What canvas groups make of a node.
struct GroupState {
  /// Counts the node's own group and all above it; null gives the state outside any group.
  static GroupState At(const Node* node);
  /// The state of a child of the node that this one is for.
  GroupState Enter(const Node& child) const;

  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
};

/// Whether a child belongs to its parent's part of the UI: it is switched on, and is no canvas of its own.
bool IsPartOfParent(const Node& child);

template <class F>
void ForEachUiChild(const Node& node, F&& visit) {
  for (int i = 0; i < node.ChildCount(); ++i) {
    if (IsPartOfParent(*node.Child(i))) visit(*node.Child(i));
  }
}

}  // namespace engine::internal
