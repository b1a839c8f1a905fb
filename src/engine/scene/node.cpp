/*
 * Carries out what a node can do by itself, which is mostly its pose, and hands changes to
 * hierarchy, activity and lifetime to `World`. The local pose is the source of truth. Setters only
 * mark the world pose stale, and the first read after that rebuilds it from the parent's.
 * World-space setters convert to the parent's space and end in the local ones.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <cmath>

#include "engine/core/global.h"
#include "engine/scene/internal/node_search.h"
#include "engine/scene/internal/world.h"

namespace engine {
namespace {

/// Nothing can undo a scale of zero, so such an axis is left as it is.
Vec3 Unscale(Vec3 value, Vec3 scale) {
  for (int axis = 0; axis < 3; ++axis) {
    if (std::abs(scale[axis]) > 1e-8f) value[axis] /= scale[axis];
  }
  return value;
}

}  // namespace

Node::Node(std::string name) : name(std::move(name)) {}

Node::~Node() = default;

Node* Node::Create(std::string name, Node* parent) {
  return Global<World>().Place(World::MakeNode(std::move(name)), parent);
}

void Node::Destroy(float delay) {
  // A destroyed tree has its scene cleared, so a second call on it does nothing, as for a node
  // that was never placed.
  if (scene) Global<World>().DestroyLater(*this, delay);
}

void Node::DestroyImmediate() {
  if (scene) Global<World>().Destroy({this});
}

void Node::KeepAcrossScenes() {
  World& world = Global<World>();
  if (scene && scene != &world.persistent) world.Move(*Root(), nullptr, &world.persistent);
}

void Node::SetActive(bool active) { Global<World>().SetActive(*this, active); }

Node* Node::Root() { return parent ? parent->Root() : this; }

void Node::SetParent(Node* newParent, Keep keep) {
  if (!scene) return;
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  const Vec3 scale = WorldScale();
  // The world pose was read above, while the old parent still applied. `Move` runs the lambda once
  // the node is attached and before it wakes anything.
  Global<World>().Move(*this, newParent, newParent ? newParent->scene : scene, [&] {
    if (keep == Keep::LocalPose) return;
    SetPose(position, rotation);
    // With a local scale of 1, `WorldScale` measures what the ancestors contribute along the
    // node's new axes. For a world scale of 6 under a parent scaled by 2, it reads 2 and the local
    // scale becomes 3. The rotation has to be in place before this.
    SetLocalScale(Vec3(1));
    SetLocalScale(Unscale(scale, WorldScale()));
  });
}

bool Node::IsWithin(const Node* ancestor) const { return this == ancestor || (parent && parent->IsWithin(ancestor)); }

std::vector<Node*> Node::Children() const {
  std::vector<Node*> list(children.size());
  std::ranges::transform(children, list.begin(), &std::unique_ptr<Node>::get);
  return list;
}

int Node::SiblingIndex() const {
  const auto* siblings = World::SiblingsOf(*this);
  if (!siblings) return 0;
  return static_cast<int>(std::ranges::find(*siblings, this, &std::unique_ptr<Node>::get) - siblings->begin());
}

void Node::SetSiblingIndex(int index) { World::Reorder(*this, index); }

Node* Node::Find(std::string_view path) const { return FollowPath(Children(), path); }

std::string Node::Path() const { return parent ? parent->Path() + "/" + name : name; }

void Node::SetLayer(int newLayer) {
  // The new value is stored first, so a callback reads it from the node.
  if (std::exchange(layer, newLayer) != newLayer) World::NotifyLayerChanged(*this);
}

void Node::SetLocalPosition(Vec3 position) {
  localPosition = position;
  MarkPoseStale();
}

void Node::SetLocalRotation(Quat rotation) {
  localRotation = rotation;
  MarkPoseStale();
}

void Node::SetLocalScale(Vec3 scale) {
  localScale = scale;
  MarkPoseStale();
}

void Node::SetLocalPose(Vec3 position, Quat rotation, Vec3 scale) {
  localPosition = position;
  localRotation = rotation;
  SetLocalScale(scale);
}

Quat Node::Rotation() const {
  if (poseStale) RefreshPose();
  return worldRotation;
}

Vec3 Node::WorldScale() const {
  if (!parent) return localScale;
  const Mat4& matrix = LocalToWorld();
  // Projecting each matrix column on the matching axis, instead of taking its length, keeps the
  // sign of a mirrored scale.
  return {glm::dot(Vec3(matrix[0]), Right()), glm::dot(Vec3(matrix[1]), Up()), glm::dot(Vec3(matrix[2]), Forward())};
}

void Node::SetPosition(Vec3 position) { SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position); }

void Node::SetRotation(Quat rotation) {
  SetLocalRotation(glm::normalize(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation));
}

void Node::SetPose(Vec3 position, Quat rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

void Node::LookAt(Vec3 point, Vec3 up) {
  if (const Vec3 direction = Normalized(point - Position()); direction != Vec3())
    SetRotation(LookRotation(direction, up));
}

Mat4 Node::WorldToLocal() const {
  Mat3 axes(LocalToWorld());
  // A flattened matrix has no inverse, so the rotation alone stands in and the scale is ignored on
  // all three axes. `LocalToWorld` above has already refreshed `worldRotation`.
  if (std::abs(glm::determinant(axes)) < 1e-24f) axes = glm::mat3_cast(worldRotation);
  axes = glm::inverse(axes);
  Mat4 inverse(axes);
  inverse[3] = Vec4(-(axes * Position()), 1);
  return inverse;
}

Component* Node::Add(std::unique_ptr<Component> component) {
  Component& added = World::AddComponent(*this, std::move(component));
  // `AddComponent` only links the component to the node; this is what wakes and enables it.
  Global<World>().Refresh(added);
  return &added;
}

void Node::MarkPoseStale() {
  // Below a stale node everything is stale already.
  if (std::exchange(poseStale, true)) return;
  for (const auto& child : children) child->MarkPoseStale();
}

void Node::RefreshPose() const {
  const Mat4 local = Trs(localPosition, localRotation, localScale);
  // Asking the parent refreshes it first, so a fresh node never has a stale ancestor; the early
  // return in `MarkPoseStale` relies on that. It also makes the parent's `worldRotation` current
  // for the next line.
  localToWorld = parent ? parent->LocalToWorld() * local : local;
  worldRotation = parent ? parent->worldRotation * localRotation : localRotation;
  poseStale = false;
  ++poseVersion;
}

}  // namespace engine
