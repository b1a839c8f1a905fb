#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

class Rigidbody;

/// Switches a skeleton between its animation and physics. Its limbs are the `Rigidbody` on the root bone and the
/// bodies below that have a `Joint`; other bodies on the bones, such as gear, are only carried.
///
/// While it is alive the limbs are kinematic and follow the animation. While it is dead they fall, and the carrier
/// (the node of the nearest `CharacterMover` at or above this one, else this node) is kept on the ground under them.
/// Moving the carrier takes the limp body along. The animator runs throughout and is simply overruled.
class ActiveRagdoll : public Component {
 public:
  enum class State {
    Animated,
    Limp,
    Landing,  ///< Alive again, but limp until it has come down.
    Rising,
  };

  void Describe(Fields& fields) override;
  /// Before an animator can pose the skeleton.
  int WakeOrder() const override { return kEngineOrder - 1; }

  /// Dead goes limp inside this call, ready to be pushed. Alive gets up where the body comes to lie.
  void SetAlive(bool alive);
  bool IsAlive() const { return state != State::Limp; }
  State GetState() const { return state; }

  /// The root first, and parents before their children.
  const std::vector<Ref<Rigidbody>>& Limbs() const { return limbs; }
  float TotalMass() const;

  /// Raised when it has got up and the animation has the body back.
  Event<> stoodUp;

  float riseSeconds = 0.9f;

 private:
  friend class Rigidbody;

  /// Its rotations are local ones.
  struct Bone {
    Ref<Node> node;
    bool isLimb = false;
    Quat animated;
    Quat fallen;
    std::optional<Quat> crouched;
  };

  void OnWake() override;
  void OnFrame() override;
  void OnLateFrame() override;

  bool IsLimp() const { return state == State::Limp || state == State::Landing; }
  void Enter(State next);
  void ForgetLostBones();
  template <class F>
  void ForEachBody(F visit) const;
  Bounds LimbBounds() const;

  void GoLimp();
  void RememberAnimatedPose();
  void LiftOutOfGround();
  void Push(Vec3 velocityChange);
  void Flail(float speed);

  void Lie();
  void BringCarrier(std::optional<float> ground);
  void ShowLimpPose();
  bool HasLanded(float ground) const;

  void BeginRising();
  void Rise();

  Ref<Node> rootBone;
  /// Bones that are no limbs, such as hands, and would otherwise go on moving on a limp body.
  std::vector<Ref<Node>> extraBones;
  /// The pose that it passes through on its way up: local rotations, by the names of bones.
  std::map<std::string, Quat> crouch;

  State state = State::Animated;
  float secondsInState = 0;
  Ref<Node> carrier;
  Vec3 carrierPosition;
  std::vector<Ref<Rigidbody>> limbs;
  std::vector<Bone> bones;
  /// The root bone's rotation in the carrier's space when the figure stands.
  Quat uprightRoot;
  Vec3 animatedRootPosition;
  Vec3 fallenRootPosition;
};

}  // namespace engine
