#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace engine {

class ActiveRagdoll;

namespace internal {
class Body;
}

/// `Force` (newtons) and `Acceleration` act for the next fixed step; the other two act at once.
enum class ForceMode { Force, Impulse, VelocityChange, Acceleration };

/// A `Discrete` body can pass through thin scenery at speed. The other modes all prevent that, in the same way.
enum class CollisionDetection { Discrete, Continuous, ContinuousDynamic, ContinuousSpeculative };

/// Makes one body of the colliders on its node and below it, down to the next `Rigidbody`.
///
/// A dynamic body moves its node, smoothly between fixed steps; moving the node instead puts the body there. A
/// kinematic one follows its node, pushes dynamic bodies and ignores forces. Either may be re-parented at any time,
/// and a change of kind holds at once, so a body can be let go and thrown in one call.
class Rigidbody : public Component {
 public:
  Rigidbody();
  ~Rigidbody() override;
  void Describe(Fields& fields) override;
  void OnContentRead() override;
  void OnFieldsChanged() override;
  int WakeOrder() const override { return kEngineOrder - 1; }

  bool IsKinematic() const { return isKinematic; }
  /// A body that turns kinematic loses its velocity.
  void SetKinematic(bool kinematic);
  bool UsesGravity() const { return useGravity; }
  void SetUseGravity(bool use);
  /// Without detection the body touches nothing and no query finds it.
  bool DetectsCollisions() const { return detectCollisions; }
  void SetDetectCollisions(bool detect);
  /// Layers that this body's colliders pass through, besides those that the layer matrix keeps apart. Queries still
  /// find them. For what changes part way through its life, as a body that falls dead among the living.
  LayerMask PassesThrough() const { return passesThrough; }
  void SetPassesThrough(LayerMask layers);
  float Mass() const { return mass; }
  void SetMass(float kilograms);

  /// For a kinematic body these tell how its node last moved, and setting them does nothing.
  Vec3 Velocity() const { return velocity; }
  void SetVelocity(Vec3 metresPerSecond);
  Vec3 AngularVelocity() const { return spin * kRadToDeg; }
  void SetAngularVelocity(Vec3 degreesPerSecond);

  Vec3 WorldCenterOfMass() const;

  /// A push on part of a limp ragdoll moves the whole figure, by the mass of the whole.
  void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
  /// Pushes away from `position`, fading to nothing at `radius` (never, for 0), and sets the body spinning.
  /// `upwards` lowers the apparent centre by that many metres, which lifts what it throws.
  void AddExplosionForce(float force, Vec3 position, float radius, float upwards = 0,
                         ForceMode mode = ForceMode::Force);

  /// A sleeping body stays where it is, even in the air, until it is pushed or touched.
  bool IsSleeping() const { return sleeping; }
  void Sleep();
  void WakeUp();

  CollisionDetection collisionDetection = CollisionDetection::Continuous;
  /// The share of speed and of spin lost in a second, from 0 to 1.
  float drag = 0;
  float angularDrag = 0.1f;

 private:
  friend class ActiveRagdoll;
  friend class internal::Body;

  void OnEnable() override;
  void OnDisable() override;
  void OnParentChanged() override;
  void Rebuild();
  void RegroupColliders();
  Vec3 VelocityChange(Vec3 force, ForceMode mode) const;

  float mass = 1;
  bool isKinematic = false;
  bool useGravity = true;
  bool detectCollisions = true;
  LayerMask passesThrough;

  Vec3 velocity;
  Vec3 spin;  ///< Radians a second.
  bool sleeping = false;
  /// Set by anything that changes the three above, until the simulation has taken them over.
  bool motionChanged = true;
  /// The ragdoll that this is a limb of.
  Ref<ActiveRagdoll> ragdoll;
  std::unique_ptr<internal::Body> body;
};

}  // namespace engine
