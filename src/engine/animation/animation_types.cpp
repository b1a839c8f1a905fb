/*
 * Registers the clip, the graph and the two components that play them, and ties "clips" and
 * "animators" to their asset types.
 */
#include "engine/animation/animation_types.h"

#include "engine/animation/animator.h"
#include "engine/animation/animator_graph.h"
#include "engine/animation/clip_player.h"
#include "engine/assets/registry.h"

namespace engine {

void RegisterAnimationTypes(Registry& registry) {
  registry.Add<AnimationClip, AnimatorGraph, Animator, ClipPlayer>();
  registry.AddAssetKind<AnimationClip>({"clips"});
  registry.AddAssetKind<AnimatorGraph>({"animators"});
}

}  // namespace engine
