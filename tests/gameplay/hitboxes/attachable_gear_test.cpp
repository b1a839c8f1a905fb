/*
 * Wears a glass visor, knocks it off and follows the visor and its shard until the shard's timer
 * runs out, checking at each stage whether the drill may touch them.
 */
#include "gameplay/hitboxes/attachable_gear.h"

#include "engine/physics/rigidbody.h"
#include "support/gameplay_test.h"

namespace gameplay {
namespace {

using namespace engine;

using AttachableGearTest = testing_support::GameplayTest;

TEST_F(AttachableGearTest, GlassStaysOnUntilItIsKnockedOffAndThenFliesAsShardsThatTheDrillLeavesAlone) {
  Node* wearer = Spawn(R"({"children": [{"name": "Visor", "position": [1, 0, 0],
    "components": {"Rigidbody": {}, "AttachableGearGlass": {"fullObject": "Whole", "attachableGears": ["Shard"]}},
    "children": [{"name": "Whole"}, {"name": "Shard", "components": {"Rigidbody": {}, "SphereCollider": {},
      "AttachableGear": {"needDestroyAfterTimer": true, "destroyAfterTime": 1}}}]}]})");
  // Found beforehand, because the visor leaves the wearer when it is knocked off and could not be
  // found from there. A Ref also turns false once its node is destroyed.
  const Ref visor = wearer->Find("Visor"), whole = wearer->Find("Whole"), shard = wearer->Find("Shard");
  StepSeconds(0.5f);
  EXPECT_EQ(visor->Position(), kRight);
  EXPECT_FALSE(shard->IsActive());

  EXPECT_TRUE(visor->Get<AttachableGear>()->CanDrill());

  visor->Get<AttachableGear>()->Activate({});
  EXPECT_EQ(wearer->ChildCount(), 0);
  EXPECT_FALSE(whole->IsActive());
  EXPECT_GT(shard->Get<Rigidbody>()->Velocity().x, 1);
  EXPECT_FALSE(visor->Get<AttachableGear>()->CanDrill());
  EXPECT_FALSE(shard->Get<AttachableGear>()->CanDrill());
  // The shard asks to be destroyed after 1 s and the visor does not, so the visor can still be
  // reset.
  StepSeconds(1.1f);
  EXPECT_FALSE(shard);
  EXPECT_TRUE(visor);
  visor->Get<AttachableGear>()->Reset();
  EXPECT_TRUE(visor->Get<AttachableGear>()->CanDrill());
}

}  // namespace
}  // namespace gameplay
