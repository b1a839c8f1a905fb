#pragma once

#include "engine/scene/component.h"
#include "engine/scene/node.h"

/// Conveniences on nodes. Those that take a pointer do nothing for null.
namespace gameplay::SceneObjectExtensions {

/// Switches the component's node, not the component.
inline void SetActive(const engine::Component& component, bool isActive) { component.GetNode()->SetActive(isActive); }

/// Reaches inactive descendants too.
void SetLayerRecursively(engine::Node* node, int layerNumber);

/// Whether the node or component exists and has not been destroyed.
template <class T>
bool IsValid(const engine::Ref<T>& object) {
  return object.Get() != nullptr;
}

void DestroyAllChildren(engine::Node* node);
/// Destroys the first `count` children.
void DestroyChildren(engine::Node* node, int count);

/// Drops the node onto the first collider of another node within 100 m below it.
void PinToSurface(engine::Node* node);

template <class T>
T* AddMissingComponent(engine::Node* node) {
  if (!node) return nullptr;
  T* existing = node->Get<T>();
  return existing ? existing : node->Add<T>();
}

template <class T>
void RemoveComponentIfExists(engine::Node* node) {
  if (T* existing = node ? node->Get<T>() : nullptr) existing->DestroyComponent();
}

}  // namespace gameplay::SceneObjectExtensions
