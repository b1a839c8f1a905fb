#include "engine/physics/internal/link.h"

#include "engine/core/global.h"
#include "engine/physics/internal/body.h"
#include "engine/physics/internal/simulation.h"

namespace engine::internal {
namespace {

/// The share of a gap at the anchor that one step closes.
constexpr float kAnchorStiffness = 0.5f;
constexpr int kFirstAngularAxis = 3;

Body* BodyOf(const Rigidbody* rigidbody) { return rigidbody ? Body::Of(*rigidbody) : nullptr; }

/// A frame given in a node's space, as seen from the centre of mass of the node's body.
btTransform FrameIn(const Body& body, const Node& node, Vec3 anchor, Quat rotation) {
  return ToBullet(body.actor.centerOfMass.Inverse() * Pose{anchor * node.WorldScale(), rotation});
}

}  // namespace

Link::Link(Joint& joint) : simulation(Global<Simulation>()), joint(joint) { simulation.Add(*this); }

Link::~Link() {
  Release();
  simulation.Remove(*this);
}

void Link::Engage() {
  if (constraint) return;
  own = BodyOf(joint.GetNode()->Get<Rigidbody>());
  other = BodyOf(joint.connectedBody);
  if (!own || own == other || (!other && !joint.pinnedToWorld)) return;
  if (!own->IsDynamic() && !(other && other->IsDynamic())) return;

  const Quat zero = joint.restRotation * joint.neutral;
  const btTransform otherFrame = other ? FrameIn(*other, *joint.connectedBody->GetNode(), joint.restAnchor, zero)
                                       : ToBullet(Pose{joint.restAnchor, zero});
  // Bullet measures the first body's angles within the second's frame. Its orders are numbered like ours.
  constraint = std::make_unique<btGeneric6DofSpring2Constraint>(
      own->actor.object, other ? other->actor.object : simulation.ground,
      FrameIn(*own, *joint.GetNode(), joint.anchor, {}), otherFrame, static_cast<RotateOrder>(joint.axisOrder));
  SetLimits();
  simulation.world.addConstraint(constraint.get(), true);
  own->links.push_back(this);
  if (other) other->links.push_back(this);
}

void Link::SetLimits() {
  constraint->setAngularLowerLimit(ToBullet(joint.minAngles * kDegToRad));
  constraint->setAngularUpperLimit(ToBullet(joint.maxAngles * kDegToRad));
  for (int axis = 0; axis < 3; ++axis) {
    constraint->setParam(BT_CONSTRAINT_STOP_ERP, kAnchorStiffness, axis);
    if (joint.friction <= 0 || joint.minAngles[axis] == joint.maxAngles[axis]) continue;
    // A motor that tries to stand still.
    constraint->enableMotor(kFirstAngularAxis + axis, true);
    constraint->setMaxMotorForce(kFirstAngularAxis + axis, joint.friction);
  }
}

void Link::Release() {
  if (!constraint) return;
  simulation.world.removeConstraint(constraint.get());
  constraint.reset();
  for (Body* body : {own, other}) {
    if (!body) continue;
    std::erase(body->links, this);
    body->actor.object.activate();
  }
}

}  // namespace engine::internal
