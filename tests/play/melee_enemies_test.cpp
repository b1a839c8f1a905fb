/*
 * Stages short fights at a single stop and checks how enemies wind up, strike, fall, lose their
 * gear and are removed. Each test places its enemies, works on them with the finger, the claw or a
 * direct hit, steps the game on by set times, and then reads health, hitboxes, limbs and signals.
 * Times matter: many checks sit just before or after the moment at which a blow lands or a body
 * goes. References to enemies and their gear are kept on purpose, as they read as empty once the
 * thing has been removed.
 */
#include "engine/physics/active_ragdoll.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "gameplay/hitboxes/shield_ragdoll_hitbox.h"
#include "gameplay/player/camera_controller.h"
#include "gameplay/skins/weapon_stats_provider.h"
#include "play/enemy_test.h"

namespace gameplay {
namespace {

using namespace engine;

class MeleeEnemies : public testing_support::EnemyTest {
 protected:
  // The flag rises when the wind-up begins, well before the blow, so a test can still step into
  // the time between.
  void AwaitWindUp(const HostileNPC& npc) {
    ASSERT_TRUE(StepUntil([&] { return npc.behaviourData.isAttacking; }, 10));
  }
  static float RingAlpha(const HostileNPC& npc) { return npc.GetNode()->GetInChildren<CanvasGroup>()->alpha; }

  /// How far the lowest limb is above the floor.
  static float Clearance(const HostileNPC& npc) {
    // The collider's closest point to a spot 100 m below the limb is its underside. With the floor
    // at height 0 that height is the clearance, and below zero the limb has sunk in.
    float lowest = kInfinity;
    for (const Ref<Rigidbody>& limb : npc.GetNode()->GetInChildren<ActiveRagdoll>()->Limbs()) {
      lowest = std::min(lowest,
                        limb->GetNode()->Get<Collider>()->ClosestPoint(limb->GetNode()->Position() - kUp * 100.0f).y);
    }
    return lowest;
  }
};

TEST_F(MeleeEnemies, OneRunsUpWindsUpUnderARingAndStrikesOnce) {
  // Places are counted from 1 m along z: the post put at 3 stands at 4. The guard has to stop 2 m
  // short of the player at (0, 0, 1).
  OpenStop({Place("Guard", "enemies/melee", 0.5f, 6), Place("Post", "enemies/plain", -1, 3)});
  const auto guard = Find<HostileNPC>("Guard");
  const auto blows = Listen<PlayerGetDamageSignal>();
  AwaitWindUp(*guard);
  EXPECT_NEAR(glm::distance(guard->Position(), Vec3(0, 0, 1)), 2, 0.1);

  // The ring is half full after 0.9 s, so the blow is due at about 1.8 s. At 0.9 + 0.75 = 1.65 s
  // the player must still be alive.
  StepSeconds(0.9);
  EXPECT_EQ(RingAlpha(*guard), 1);
  EXPECT_NEAR(guard->GetNode()->Find("Progress")->Get<Image>()->fillAmount, 0.5, 0.05);
  StepSeconds(0.75);
  EXPECT_TRUE(Is("alive"));
  StepSeconds(3);
  EXPECT_FALSE(Is("alive"));
  EXPECT_EQ(blows->size(), 1);
  EXPECT_EQ(RingAlpha(*guard), 0);
  EXPECT_LT(glm::distance(Find<HostileNPC>("Post")->Position(), Vec3(-1, 0, 4)), 0.01f);
}

TEST_F(MeleeEnemies, ATouchOfTheDrillCancelsTheBlowButNotTheNextOne) {
  OpenStop({Place("Guard", "enemies/melee", 0, 3)});
  const auto guard = Find<HostileNPC>("Guard");
  AwaitWindUp(*guard);
  // Late in a wind-up of about 1.8 s. The 1.5 s after the touch go well past the moment of the
  // blow, so being alive then means that it was cancelled, not merely late.
  StepSeconds(1.3);
  DrillUntil(*guard, "Spine", [&] { return guard->Health() < 100; });
  StepSeconds(1.5);
  EXPECT_TRUE(Is("alive"));
  EXPECT_TRUE(StepUntil([&] { return !Is("alive"); }, 3));
}

TEST_F(MeleeEnemies, AThrownOneBowlsAnotherOverAndBothGetUpWithoutSinking) {
  // Moves the pin both sideways and back, to (-1, 4.5), (0.5, 6) and (1.5, 7), so that the ball
  // meets it from different sides and distances.
  for (const float x : {-1.5f, 0.0f, 1.0f}) {
    SCOPED_TRACE(x);
    ++options.seed;
    OpenStop({Place("Ball", "enemies/plain", -2, 4), Place("Pin", "enemies/plain", x + 0.5f, 6 + x)});
    const auto ball = Find<HostileNPC>("Ball"), pin = Find<HostileNPC>("Pin");
    const Vec3 post = pin->Position();
    Catch(*ball);
    session->Tap(PixelOf(*pin));
    // A throw costs the thrown one half of his 100, while the one he hits keeps all of his, as
    // checked at the end.
    EXPECT_EQ(ball->Health(), 50);
    ASSERT_TRUE(StepUntil([&] { return pin->IsLimp(); }, 1));
    EXPECT_FALSE(Part(*pin).Hooked(nullptr));

    // Counts the frames in which either body has a limb more than 10 cm under the floor, for as
    // long as one of them is still a ragdoll.
    int framesSunk = 0;
    EXPECT_TRUE(StepUntil(
        [&] {
          framesSunk += std::min(Clearance(*ball), Clearance(*pin)) < -0.1f;
          return !ball->behaviourData.isRagdollOn && !pin->behaviourData.isRagdollOn;
        },
        6));
    EXPECT_LE(framesSunk, 2) << "a limb may dip in only in the instant of a hard landing";
    EXPECT_TRUE(StepUntil([&] { return glm::distance(pin->Position(), post) <= 0.5f; }, 10));
    EXPECT_EQ(pin->Health(), 100);
  }
}

TEST_F(MeleeEnemies, TheSecondThrowKillsAndTheBodyLiesStillUntilItIsRemoved) {
  OpenStop({Place("Guard", "enemies/melee", 0, 6), Bystander()});
  const auto guard = Find<HostileNPC>("Guard");
  const Ref bat = guard->GetNode()->Find("Weapon");
  for (int round = 0; round < 2; ++round) {
    // After the first throw he has to get up and walk back within reach before the claw can take
    // him again.
    ASSERT_TRUE(StepUntil([&] { return !guard->behaviourData.isRagdollOn && guard->Position().z < 8; }, 15));
    Catch(*guard);
    // Caught, he lets go of the bat: it is either gone or no longer among his nodes. It must still
    // vanish along with him at the end.
    EXPECT_FALSE(bat && bat->IsWithin(guard->GetNode()));
    session->Tap({330, 540});
  }
  ASSERT_FALSE(guard->IsAlive());

  // The body has to lie still between 3.8 s and 4.8 s after death and be gone by 5.2 s. Checked
  // earlier it might still be settling, later there would be nothing left to measure.
  StepSeconds(3.8);
  const Vec3 rest = guard->LookAtPosition();
  StepSeconds(1);
  EXPECT_LT(glm::distance(guard->LookAtPosition(), rest), 0.02f);
  EXPECT_NEAR(Clearance(*guard), 0, 0.03);
  StepSeconds(0.4);
  EXPECT_FALSE(guard);
  EXPECT_FALSE(bat);
}

TEST_F(MeleeEnemies, OneKilledThroughItsBatLeavesTheDrillToCoolWhileTheFingerStaysDown) {
  // The long idle time keeps him from attacking, so the only danger to the player is his own
  // drill.
  OpenStop({Place("Guard", "enemies/melee", 0.3f, 2.6f,
                  With("HostileMeleeNPC", R"("behaviourData": {"idleDurationOnActivation": 1000})")),
            Bystander()});
  const auto guard = Find<HostileNPC>("Guard");
  session->finger.Down(PixelOf(*guard, "Weapon"));
  ASSERT_TRUE(StepUntil([&] { return !guard->IsAlive(); }, 2));
  EXPECT_TRUE(StepUntil([&] { return Heat() == 0; }, 2));
  // A drill still heating under the resting finger would overheat within this time and cost the
  // player his life.
  StepSeconds(Service<IDrillStats>().DrillOverheatTime());
  EXPECT_TRUE(Is("alive"));
  session->finger.Up();
}

TEST_F(MeleeEnemies, ABodyOnTheFloorLaunchesNobody) {
  // The guard starts ten metres behind the fallen one and has to run past him to reach the player.
  // Arriving at a wind-up without having gone limp shows that the body did not knock him over.
  OpenStop({Place("Fallen", "enemies/plain", 0, 4, With("HostileNPC", R"("health": 1, "immortalToObstacles": true)")),
            Place("Guard", "enemies/melee", 0, 14)});
  const auto guard = Find<HostileNPC>("Guard");
  Hit(*Find<HostileNPC>("Fallen"), EHitType::Environment, 1);
  EXPECT_TRUE(StepUntil([&] { return guard->behaviourData.isAttacking || guard->IsLimp(); }, 8));
  EXPECT_FALSE(guard->IsLimp());
}

TEST_F(MeleeEnemies, AShieldBreaksUnderTheDrillWithoutSettingOffTheBlowBehindIt) {
  OpenStop({Place("Guard", "enemies/shielded", 0, 3), Bystander()});
  const auto guard = Find<HostileNPC>("Guard");
  const auto shield = Find<ShieldRagdollHitbox>("Shield");
  AwaitWindUp(*guard);
  session->finger.Down(PixelOf(*guard, "Shield"));
  ASSERT_TRUE(StepUntil([&] { return shield->IsActivated(); }, 1));
  // The finger stays where the shield was for another second. Heat at zero and a guard at full
  // health show that the drilling did not carry on into the man behind.
  StepSeconds(1);
  session->finger.Up();
  EXPECT_EQ(Heat(), 0);
  EXPECT_EQ(guard->Health(), 100);
  ASSERT_TRUE(Is("alive"));
  DrillUntil(*guard, "Spine", [&] { return !guard->IsAlive(); });
}

TEST_F(MeleeEnemies, TheClawTakesAShieldOrALooseHelmetFirstAndItsBearerNext) {
  for (const auto& [kind, gear] : {std::pair("enemies/shield_guard", "Shield"), {"enemies/helmeted", "Helmet"}}) {
    SCOPED_TRACE(kind);
    OpenStop({Place("Guard", kind, 0, 9)});
    const auto guard = Find<HostileNPC>("Guard");
    // The first hook is spent on the gear: it comes back empty and the part is dead. Only the next
    // one holds the bearer, still unhurt.
    session->Tap(PixelOf(*guard, gear));
    ASSERT_TRUE(StepUntil([&] { return !Is("hookOut"); }, 1));
    EXPECT_FALSE(Is("holding"));
    EXPECT_FALSE(Part(*guard, gear).Alive());
    Catch(*guard);
    EXPECT_EQ(guard->Health(), 100);
  }
}

TEST_F(MeleeEnemies, ArmourHasToBeDrilledOffFirstAndItsPiecesGoWithTheBody) {
  OpenStop({Place("Guard", "enemies/armoured", 0, 2.5f), Bystander()});
  const auto guard = Find<HostileNPC>("Guard");
  const Ref piece = guard->GetNode()->Find("Breastplate/Piece1");
  // The breastplate is worn down until the spine behind it can be drilled; up to then his health
  // must not have changed.
  DrillUntil(*guard, "Breastplate", [&] { return Part(*guard, "Spine").CanDrill(); });
  EXPECT_EQ(guard->Health(), 100);
  StepSeconds(0.3);
  DrillUntil(*guard, "Spine", [&] { return !guard->IsAlive(); });
  StepSeconds(2);
  EXPECT_NEAR(piece->Position().y, 0.1, 0.1);
  StepSeconds(3.5);
  EXPECT_FALSE(guard);
  EXPECT_FALSE(piece);
}

TEST_F(MeleeEnemies, TheHoleIsPaintedWhereTheDrillWasOnABodyOfAnySizeAndHeading) {
  // A picture is needed later, so drawing has to be available on request.
  options.drawing = Drawing::OnRequest;
  OpenStop(
      {R"({"name": "Giant", "template": "enemies/plain", "position": [0.3, 0, 2.6], "rotation": [0, 150, 0], "scale": 1.5})",
       Bystander()});
  const auto giant = Find<HostileNPC>("Giant");
  const Ref hips = giant->GetNode()->Find("Hips");
  const auto deaths = Listen<DeathNpcSignal>();
  session->finger.Down(PixelOf(*giant, "Hips"));
  ASSERT_TRUE(StepUntil([&] { return !giant->IsAlive(); }, 2));
  // Kept in the hips' own space, because the body moves on after the hit. Turning it back into a
  // world point later allows for the body's new place, its heading and its scale of 1.5.
  const Vec3 spot = hips->InverseTransformPoint(deaths->front().HitPoint);
  session->finger.Up();

  // Held in the air, facing the camera, until the puff has cleared.
  for (const Ref<Rigidbody>& limb : giant->GetNode()->GetInChildren<ActiveRagdoll>()->Limbs()) limb->SetKinematic(true);
  StepSeconds(1.5);
  const Bitmap picture = Screenshot();
  const auto brightnessAt = [&](Vec3 point) {
    const Vec3 pixel = Service<CameraController>().Camera().WorldToScreenPoint(point);
    return picture.GetPixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y)).r;
  };
  // The hole must be dark, and a point 0.4 m above it bright, which rules out a body that is dark
  // all over.
  EXPECT_LT(brightnessAt(hips->TransformPoint(spot)), 0.25f);
  EXPECT_GT(brightnessAt(hips->TransformPoint(spot) + kUp * 0.4f), 0.45f);
}

}  // namespace
}  // namespace gameplay
