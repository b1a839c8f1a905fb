/*
 * Adds the physics components and the settings to the registry that it is given; a new type of
 * this kind has to be named in one of the two lists to be registered here.
 */
#include "engine/physics/physics_types.h"

#include "engine/assets/registry.h"
#include "engine/physics/active_ragdoll.h"
#include "engine/physics/character_mover.h"
#include "engine/physics/joint.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics_settings.h"
#include "engine/physics/ragdoll_balance.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/rope.h"

namespace engine {

void RegisterPhysicsTypes(Registry& registry) {
  registry.Add<BoxCollider, SphereCollider, CapsuleCollider, MeshCollider, Rigidbody, Joint, CharacterMover>();
  registry.Add<ActiveRagdoll, RagdollBalance, Rope, RopeCursor, PhysicsSettings>();
}

}  // namespace engine
