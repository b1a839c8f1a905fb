#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/cast.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class Component;
class Scene;
class World;

/// Whether a search looks at nodes that are switched off.
enum class Inactive { Skip, Include };
/// Which pose stays as it is when a node gets a new parent.
enum class Keep { WorldPose, LocalPose };

/// A named place in a scene, with a pose, children and components. Its scene or its parent owns it.
///
/// Raw pointers that it hands out are good until the end of the frame; anything kept longer is a `Ref`.
class Node final : public Object {
 public:
  /// A new empty node under `parent`, or at the top of the active scene.
  static Node* Create(std::string name, Node* parent = nullptr);
  ~Node() override;

  // Life

  /// Destroys the node and all below it at the end of the frame, or of the first frame after `delay` scaled seconds.
  void Destroy(float delay = 0);
  /// Destroys it inside this call. Its memory stays until the frame ends, so running methods can return safely.
  void DestroyImmediate();
  /// Moves the node, with its topmost ancestor, out of its scene into one that is never unloaded.
  void KeepAcrossScenes();

  /// Components wake, enable and disable inside this call.
  void SetActive(bool active);
  bool IsActiveSelf() const { return activeSelf; }
  /// Whether it and all its ancestors are active.
  bool IsActive() const { return activeInHierarchy; }

  // Hierarchy

  /// Null for the nodes of a template's prototype.
  Scene* GetScene() const { return scene; }
  Node* Parent() const { return parent; }
  Node* Root();
  /// Makes it the last child of `parent` or, for null, a top node of its scene.
  void SetParent(Node* parent, Keep keep = Keep::WorldPose);
  /// True for the node itself as well.
  bool IsWithin(const Node* ancestor) const;

  int ChildCount() const { return static_cast<int>(children.size()); }
  Node* Child(int index) const { return children.at(index).get(); }
  /// A copy of the list, so the hierarchy may change while it is walked.
  std::vector<Node*> Children() const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);

  /// Follows a path such as "Arm/Hand", taking for each name the nearest descendant that has it.
  Node* Find(std::string_view path) const;
  /// The names from the top down, for messages.
  std::string Path() const;

  /// Calls `visit` for this node and all below it, parents first. It must not move or destroy any of them.
  template <class F>
  void ForEach(F&& visit, Inactive inactive = Inactive::Include) {
    visit(*this);
    for (std::size_t i = 0; i < children.size(); ++i) {
      if (inactive == Inactive::Include || children[i]->activeSelf) children[i]->ForEach(visit, inactive);
    }
  }

  int Layer() const { return layer; }
  void SetLayer(int layer);

  // Pose

  Vec3 LocalPosition() const { return localPosition; }
  Quat LocalRotation() const { return localRotation; }
  Vec3 LocalScale() const { return localScale; }
  Vec3 LocalEulerAngles() const { return engine::EulerAngles(localRotation); }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalScale(Vec3 scale);
  void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
  void SetLocalPose(Vec3 position, Quat rotation, Vec3 scale);

  Vec3 Position() const { return Vec3(LocalToWorld()[3]); }
  Quat Rotation() const;
  Vec3 EulerAngles() const { return engine::EulerAngles(Rotation()); }
  /// Exact unless a turned node sits under an unevenly scaled one.
  Vec3 WorldScale() const;
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetEulerAngles(Vec3 degrees) { SetRotation(Euler(degrees)); }
  void SetPose(Vec3 position, Quat rotation);
  void LookAt(Vec3 point, Vec3 up = kUp);

  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }

  const Mat4& LocalToWorld() const {
    if (poseStale) RefreshPose();
    return localToWorld;
  }
  Mat4 WorldToLocal() const;
  Vec3 TransformPoint(Vec3 local) const { return engine::TransformPoint(LocalToWorld(), local); }
  Vec3 InverseTransformPoint(Vec3 world) const { return engine::TransformPoint(WorldToLocal(), world); }
  Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
  Vec3 InverseTransformDirection(Vec3 world) const { return glm::conjugate(Rotation()) * world; }

  /// Differs from its last reading whenever the world pose may have changed, so systems can skip nodes at rest.
  std::uint32_t PoseVersion() const {
    if (poseStale) RefreshPose();
    return poseVersion;
  }

  // Components. `T` is a class or an interface.

  /// Adds a component, which wakes inside this call if the node is active. It is not injected.
  template <class T>
  T* Add() {
    return static_cast<T*>(Add(std::make_unique<T>()));
  }
  /// The same for a component whose fields the caller has set first.
  Component* Add(std::unique_ptr<Component> component);
  std::span<const std::unique_ptr<Component>> Components() const { return components; }

  template <class T>
  T* Get() const {
    for (const auto& component : components) {
      if (T* found = CachedCast<T>(component.get())) return found;
    }
    return nullptr;
  }

  template <class T>
  std::vector<T*> GetAll() const {
    std::vector<T*> found;
    Collect(found);
    return found;
  }

  /// Looks at this node first, then upwards.
  template <class T>
  T* GetInParents() const {
    T* found = Get<T>();
    return found || !parent ? found : parent->GetInParents<T>();
  }

  /// Looks at this node first, then downwards, depth first.
  template <class T>
  T* GetInChildren(Inactive inactive = Inactive::Skip) const {
    T* found = Get<T>();
    for (std::size_t i = 0; !found && i < children.size(); ++i) {
      if (inactive == Inactive::Include || children[i]->activeSelf) found = children[i]->GetInChildren<T>(inactive);
    }
    return found;
  }

  template <class T>
  std::vector<T*> GetAllInChildren(Inactive inactive = Inactive::Skip) {
    std::vector<T*> found;
    ForEach([&](const Node& node) { node.Collect(found); }, inactive);
    return found;
  }

  std::string name;
  std::string tag;

 private:
  friend class World;
  explicit Node(std::string name);

  template <class T>
  void Collect(std::vector<T*>& found) const {
    for (const auto& component : components) {
      if (T* match = CachedCast<T>(component.get())) found.push_back(match);
    }
  }

  void MarkPoseStale();
  void RefreshPose() const;

  Scene* scene = nullptr;
  Node* parent = nullptr;
  std::vector<std::unique_ptr<Node>> children;
  std::vector<std::unique_ptr<Component>> components;

  Vec3 localPosition;
  Quat localRotation;
  Vec3 localScale{1};
  mutable Mat4 localToWorld;
  mutable Quat worldRotation;
  mutable std::uint32_t poseVersion = 0;
  mutable bool poseStale = true;

  int layer = 0;
  bool activeSelf = true;
  bool activeInHierarchy = false;
  bool dying = false;
};

}  // namespace engine
