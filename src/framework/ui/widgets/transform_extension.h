#pragma once

#include <vector>

#include "engine/scene/template.h"

/// These look at a node's direct children only, in order. "Active" means switched on itself, whatever its parents are.
namespace framework::TransformExtension {

inline std::vector<engine::Node*> GetAllChildrenList(const engine::Node& parent) { return parent.Children(); }
std::vector<engine::Node*> GetActiveChildren(const engine::Node& parent);

template <class T>
std::vector<T*> ComponentsOf(const std::vector<engine::Node*>& nodes) {
  std::vector<T*> found;
  for (const engine::Node* node : nodes) {
    if (T* component = node->Get<T>()) found.push_back(component);
  }
  return found;
}

template <class T>
std::vector<T*> GetAllChildrenList(const engine::Node& parent) {
  return ComponentsOf<T>(parent.Children());
}

template <class T>
std::vector<T*> GetActiveChildren(const engine::Node& parent) {
  return ComponentsOf<T>(GetActiveChildren(parent));
}

/// An active copy of `source` with the same local pose; null for no source. It is not injected.
engine::Node* AddChild(engine::Node& parent, const engine::Node* source);

template <std::derived_from<engine::Component> T>
T* AddChild(engine::Node& parent, const T* source) {
  return source ? AddChild(parent, source->GetNode())->template Get<T>() : nullptr;
}

/// Takes child 0 as a template and leaves exactly the children 1 to `count` active, copying it as often as needed.
void SetChildrenCount(engine::Node& parent, int count);

}  // namespace framework::TransformExtension
