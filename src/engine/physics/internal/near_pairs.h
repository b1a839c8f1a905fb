#pragma once

#include <btBulletDynamicsCommon.h>

namespace engine::internal {

/// Bullet's narrow phase for one pair whose boxes overlap. In a heap of limbs most such pairs are apart, so two spheres
/// or capsules that have met before, hold no points and are further apart than any point that Bullet keeps are passed
/// over: testing them would have found nothing, and nothing changes but the time that it takes.
void TestPairUnlessApart(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info);

}  // namespace engine::internal
