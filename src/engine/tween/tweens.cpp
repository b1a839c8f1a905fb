/*
 * Builds the tweens for moving, scaling and turning nodes, and ends tweens by target, id or owner.
 * The factories all lead to `Play`, which puts a motion in a shared `TweenState`, adds it to the
 * global `TweenRunner` and returns a `Tween` on the same state. Vectors go through `To` with a
 * getter and a setter, while rotations have motions of their own. A motion stores its start in
 * `Begin`, so that has to run before `Apply`.
 */
#include "engine/tween/tweens.h"

#include "engine/core/global.h"
#include "engine/scene/component.h"
#include "engine/tween/tween_runner.h"
#include "engine/tween/tween_state.h"

// The motions here keep plain pointers to their nodes: a tween does not run once its target is gone.
namespace engine::tween {
namespace {

class TurnMotion final : public Motion {
 public:
  using Getter = Quat (Node::*)() const;
  using Setter = void (Node::*)(Quat);

  TurnMotion(Node* node, Getter get, Setter set, Quat to) : node(node), get(get), set(set), to(to) {}

  float Begin() override {
    from = (node->*get)();
    return Angle(from, to);
  }
  // `slerp` flips one end where needed, which gives the short way round. Progress outside 0 to 1
  // carries on along the same arc, and normalizing keeps rounding errors out of the node's
  // rotation.
  void Apply(float progress) override { (node->*set)(glm::normalize(glm::slerp(from, to, progress))); }

 private:
  Node* node;
  Getter get;
  Setter set;
  Quat from;
  Quat to;
};

class SpinMotion final : public Motion {
 public:
  SpinMotion(Node* node, Vec3 degrees) : node(node), degrees(degrees) {}

  float Begin() override {
    from = node->LocalRotation();
    return glm::length(degrees);
  }
  // Each step builds on the stored start, so errors do not add up. The angles are scaled before
  // they become a quaternion, since (0, 0, 360) as a quaternion is no turn at all; at 0.5 this
  // gives 180 degrees.
  void Apply(float progress) override { node->SetLocalRotation(from * Euler(degrees * progress)); }

 private:
  Node* node;
  Vec3 degrees;
  Quat from;
};

template <Vec3 (Node::*Get)() const, void (Node::*Set)(Vec3)>
Tween NodeVector(const Object* owner, Node* node, Vec3 to, float seconds) {
  const auto get = [node] { return (node->*Get)(); };
  return To(owner, get, [node](Vec3 value) { (node->*Set)(value); }, to, seconds).Targeting(node);
}

// Looks the runner up without demanding one: where none is found there is nothing to kill.
void KillWhere(const std::function<bool(const TweenState&)>& matches) {
  if (auto* runner = FindGlobal<TweenRunner>()) runner->KillWhere(matches);
}

}  // namespace

// Without an owner the tween gets a default `Life`. `motion` may be null, as it is for `After`.
Tween Play(const Object* owner, std::unique_ptr<Motion> motion, float seconds) {
  auto state = std::make_shared<TweenState>(owner ? owner->GetLife() : Life(), std::move(motion), seconds);
  Global<TweenRunner>().Add(state);
  return Tween(state);
}

Tween After(const Object* owner, float seconds, Tween::Action action) {
  return Play(owner, nullptr, seconds).OnComplete(std::move(action));
}

Tween Move(const Object* owner, Node* node, Vec3 position, float seconds) {
  return NodeVector<&Node::Position, &Node::SetPosition>(owner, node, position, seconds);
}

Tween MoveLocal(const Object* owner, Node* node, Vec3 position, float seconds) {
  return NodeVector<&Node::LocalPosition, &Node::SetLocalPosition>(owner, node, position, seconds);
}

Tween Scale(const Object* owner, Node* node, Vec3 scale, float seconds) {
  return NodeVector<&Node::LocalScale, &Node::SetLocalScale>(owner, node, scale, seconds);
}

Tween ScaleAxis(const Object* owner, Node* node, int axis, float scale, float seconds) {
  const auto set = [node, axis](float value) {
    // Reads the whole scale again at each step, so that tweens on X and Y can run together without
    // undoing each other.
    Vec3 whole = node->LocalScale();
    whole[axis] = value;
    node->SetLocalScale(whole);
  };
  return To(owner, [node, axis] { return node->LocalScale()[axis]; }, set, scale, seconds).Targeting(node);
}

Tween Rotate(const Object* owner, Node* node, Quat rotation, float seconds) {
  auto motion = std::make_unique<TurnMotion>(node, &Node::Rotation, &Node::SetRotation, rotation);
  return Play(owner, std::move(motion), seconds).Targeting(node);
}

Tween RotateLocal(const Object* owner, Node* node, Quat rotation, float seconds) {
  auto motion = std::make_unique<TurnMotion>(node, &Node::LocalRotation, &Node::SetLocalRotation, rotation);
  return Play(owner, std::move(motion), seconds).Targeting(node);
}

Tween Spin(const Object* owner, Node* node, Vec3 degrees, float seconds) {
  return Play(owner, std::make_unique<SpinMotion>(node, degrees), seconds).Targeting(node);
}

void KillAll(const Object* targetOrId) {
  if (!targetOrId) return;
  const Life life = targetOrId->GetLife();
  // Compares lives, not addresses, and matches nothing once the object's life is over.
  if (life.IsAlive()) KillWhere([&](const TweenState& tween) { return tween.target == life || tween.id == life; });
}

void KillAll(std::string_view id) {
  // Without the check, an empty id would match every tween whose `textId` is empty.
  if (!id.empty()) KillWhere([&](const TweenState& tween) { return tween.textId == id; });
}

void KillOwnedBy(const Object* owner) {
  if (owner) KillWhere([life = owner->GetLife()](const TweenState& tween) { return tween.owner == life; });
}

}  // namespace engine::tween
