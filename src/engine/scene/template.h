#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/assets/asset.h"
#include "engine/scene/component.h"

namespace engine {

/// A tree of nodes from content/templates, to make copies of.
class Template final : public Asset {
 public:
  explicit Template(std::unique_ptr<Node> prototype);
  ~Template() override;

  /// The tree that instances are copied from. It is in no scene and never wakes: read its fields, change nothing.
  Node& Prototype() const { return *prototype; }

 private:
  std::unique_ptr<Node> prototype;
};

/// Where a new instance goes. A bare parent converts to it, and leaves the original's local pose as it is.
struct Placement {
  Placement(Node* parent = nullptr) : parent(parent) {}
  Placement(const Ref<Node>& parent) : parent(parent) {}
  /// A pose in the world, taken before any component wakes.
  Placement(Vec3 position, Quat rotation, Node* parent = nullptr)
      : parent(parent), position(position), rotation(rotation) {}

  Node* parent = nullptr;
  std::optional<Vec3> position;
  std::optional<Quat> rotation;
  /// Whose top node it becomes when it has no parent; the active scene's if null.
  Scene* scene = nullptr;
};

/// Copies a tree, prototype or live, with the described fields of its components; references inside the tree point
/// into the copy. The copy is injected from `container`, if there is one, and wakes inside this call.
Node* Instantiate(const Node& original, const Placement& placement = {}, Container* container = nullptr);

inline Node* Instantiate(const Template& source, const Placement& placement = {}, Container* container = nullptr) {
  return Instantiate(source.Prototype(), placement, container);
}

/// Copies the tree of a component's node, and returns the copy of that component.
template <std::derived_from<Component> T>
T* Instantiate(const T& original, const Placement& placement = {}, Container* container = nullptr) {
  return Instantiate(*original.GetNode(), placement, container)->template Get<T>();
}

namespace detail {
/// Instantiates into a container's scene, and shows the copy to `beforeInject` first.
Node* Instantiate(const Node& original, Container& container, const std::function<void(Node&)>& beforeInject);
}  // namespace detail

/// A field that holds a template with a `T` on its top node; the loader refuses any other. It reads like a pointer to
/// the prototype's `T`, so `Instantiate(*field, parent)` and `container.Instantiate(*field)` give a `T*`.
template <class T>
struct TemplateOf {
  explicit operator bool() const { return source != nullptr; }
  const T& operator*() const { return *operator->(); }
  const T* operator->() const {
    const T* component = source ? source->Prototype().template Get<T>() : nullptr;
    if (!component) ThrowEmptyReference(__PRETTY_FUNCTION__);
    return component;
  }

  std::shared_ptr<Template> source;
};

template <class T>
struct Codec<TemplateOf<T>> : PlainCopy<TemplateOf<T>> {
  static void Read(const Reader& in, TemplateOf<T>& value) {
    in.Read(value.source);
    if (value.source && !value.source->Prototype().template Get<T>()) {
      in.Fail("the template has no " + ClassName(typeid(T)) + " on its top node");
    }
  }
  static void Write(Writer& out, const TemplateOf<T>& value) { out.Write(value.source); }
};

}  // namespace engine
