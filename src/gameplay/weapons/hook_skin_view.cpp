/*
 * Records the rest pose of the claw and the hand, slides the hand by tween, and adds or removes
 * the joint on the claw.
 */
#include "gameplay/weapons/hook_skin_view.h"

#include "engine/assets/fields.h"
#include "engine/physics/joint.h"
#include "engine/physics/rope.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "gameplay/weapons/hook_animation.h"
#include "gameplay/weapons/hook_trigger.h"

namespace gameplay {

void HookSkinView::Describe(engine::Fields& fields) {
  BaseSkinView::Describe(fields);
  fields("hookObject", hookObject);
  fields("hookTrigger", hookTrigger);
  fields("cursor", cursor);
  fields("handTransform", handTransform);
  fields("hookAnimation", hookAnimation);
  fields("hookConnectedPosition", hookConnectedPosition);
  fields("startRopePoint", startRopePoint);
  fields("endRopePoint", endRopePoint);
  elementParticles.Describe(fields);
}

void HookSkinView::OnWake() {
  // Has to run before anything moves the claw or the hand, or a displaced pose would count as
  // rest.
  startHookObjectPosition = hookObject->LocalPosition();
  startHookRotation = hookObject->LocalRotation();
  startHandPoint = handTransform->LocalPosition();
}

void HookSkinView::MoveHand(engine::Vec3 position) {
  constexpr float kSeconds = 0.5f;
  // A slide still under way is dropped, or two tweens would pull the hand to different places.
  engine::tween::KillAll(handTransform);
  engine::tween::MoveLocal(this, handTransform, position, kSeconds);
}

void HookSkinView::CreateJoint() { joint = hookObject->Add<engine::Joint>(); }

void HookSkinView::DestroyJoint() {
  // Does nothing without a joint, so HookController can call it on every release.
  if (joint) joint->DestroyComponent();
}

}  // namespace gameplay
