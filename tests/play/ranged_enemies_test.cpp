/*
 * Fights shooters and bosses whose bullets can be dodged by nobody but caught, drilled, thrown
 * back or set off. A test opens its level first, then fetches enemies and services from it, and
 * starts `Listen` before the event that it wants to count, since signals are recorded from then
 * on. Bullets are the state shared by most steps: a spent one stays in the level as an inactive
 * node and is shot again, so tests tell bullets in flight from bullets in existence.
 */
#include "engine/ui/image.h"
#include "gameplay/enemies/boss/boss_npc.h"
#include "gameplay/enemies/shooting/bullet.h"
#include "gameplay/enemies/shooting/shoot_controller.h"
#include "gameplay/util/global_date.h"
#include "gameplay/util/tutorial.h"
#include "play/enemy_test.h"

namespace gameplay {
namespace {

using namespace engine;

class RangedEnemies : public testing_support::EnemyTest {
 protected:
  // Includes spent bullets, so the size tells how many were ever needed at once, and an empty list
  // that none was made.
  static std::vector<Bullet*> Bullets() { return Level().GetAll<Bullet>(Inactive::Include); }

  /// The next bullet to have come that near to the player.
  Ref<Bullet> AwaitBullet(float distance) {
    Ref<Bullet> found;
    EXPECT_TRUE(StepUntil(
        [&] {
          for (Bullet* bullet : Bullets()) {
            // The stop puts the player at z = 1, hence the subtraction: a distance of 2.8 accepts
            // a bullet nearer than z = 3.8. Only z counts, and of several bullets the last in the
            // list is taken.
            if (bullet->IsShot() && bullet->GetNode()->Position().z - 1 < distance) found = bullet;
          }
          return found != nullptr;
        },
        15));
    // Null if none came within 15 seconds; the failed expectation does not end the test by itself.
    return found;
  }

  /// A boss with a stop for each of its stages.
  Ref<BossNPC> OpenBoss(std::string_view kind, int stages, std::string_view beside = "") {
    // The name has to be "Boss", because the stops below refer to it.
    const std::string boss = Place("Boss", kind, 0, 7, With("BossNPC", fmt::format(R"("stageCount": {})", stages)));
    // With 3 stages this makes three equal stops at z = 1, each waiting for the same boss.
    const std::vector<std::string> stops(
        stages,
        R"({"template": "level/stop", "position": [0, 0, 1], "components": {"RoutePoint": {"triggerContainers": ["Boss"]}}})");
    // The separating comma is added only when there is something beside the boss, as JSON allows
    // none at the end of a list.
    Open({fmt::format(R"({{"template": "level/room", "children": [{{"template": "level/point"}}, {}, {},
      {{"template": "level/point", "position": [0, 0, 2]}} {}{}]}})",
                      boss, fmt::join(stops, ", "), beside.empty() ? "" : ", ", beside)});
    return Find<BossNPC>("Boss");
  }
};

TEST_F(RangedEnemies, ARocketKillsThePlayerAndTheShooterFiresAgainAfterARevive) {
  OpenStop({Place("Shooter", "enemies/shooter", 1, 7)});
  const auto damage = Listen<PlayerGetDamageSignal>();
  ASSERT_TRUE(StepUntil([&] { return !Is("alive"); }, 10));
  // The rocket that killed the player must not have harmed its shooter.
  EXPECT_TRUE(Find<HostileNPC>("Shooter")->IsAlive());
  Revive();
  ASSERT_TRUE(Is("alive"));
  EXPECT_TRUE(StepUntil([&] { return !Is("alive"); }, 5));
  EXPECT_EQ(damage->size(), 2);
  // Two hits but one bullet: the second shot used the first one's node again.
  EXPECT_EQ(Bullets().size(), 1);
}

TEST_F(RangedEnemies, ADrilledRocketHarmsNobodyAndComesBackWholeToBeThrownAtItsShooter) {
  OpenStop({Place("Shooter", "enemies/shooter", 1, 7)});
  const auto shooter = Find<HostileNPC>("Shooter");
  const Ref<Bullet> rocket = AwaitBullet(2.8f);
  // Looked up while the rocket is whole, because a broken rocket no longer has the piece below its
  // node.
  const Ref piece = rocket->GetNode()->Find("Piece1");
  DrillUntil(*rocket, "", [&] { return !rocket->Active(); });
  EXPECT_FALSE(piece->IsWithin(rocket->GetNode()));

  // The same object must return from the next shot, with its pieces put back.
  ASSERT_EQ(AwaitBullet(5), rocket);
  EXPECT_TRUE(piece->IsWithin(rocket->GetNode()));
  Catch(*rocket);
  StepSeconds(0.5);
  const auto deaths = Listen<DeathNpcSignal>();
  session->Tap(PixelOf(*shooter));
  ASSERT_TRUE(StepUntil([&] { return Is("finished"); }, 3));
  ASSERT_EQ(deaths->size(), 1);
  EXPECT_EQ(deaths->front().HitType, EHitType::Rocket);
}

TEST_F(RangedEnemies, DyingWithARocketInTheClawEmptiesIt) {
  OpenStop({Place("Shooter", "enemies/shooter", 1, 7)});
  // The rocket is kept in the claw, so it takes a further shot to kill the player.
  Catch(*AwaitBullet(5));
  ASSERT_TRUE(StepUntil([&] { return !Is("alive"); }, 10));
  Revive();
  EXPECT_FALSE(Is("holding"));
  // A second catch shows that the claw is not just reported as empty but works again.
  Catch(*AwaitBullet(5));
}

TEST_F(RangedEnemies, AShooterThatHasBeenHookedFightsWithItsFists) {
  OpenStop({Place("Shooter", "enemies/shooter", 0, 7)});
  const auto shooter = Find<HostileNPC>("Shooter");
  Catch(*shooter);
  // A tap at a bare point of the screen throws the shooter away without killing it.
  session->Tap({330, 540});
  EXPECT_TRUE(StepUntil([&] { return shooter->behaviourData.isAttacking; }, 15));
  EXPECT_TRUE(StepUntil([&] { return !Is("alive"); }, 2));
  // Spent bullets would be listed too, so the shooter has not fired at any time.
  EXPECT_THAT(Bullets(), testing::IsEmpty());
}

TEST_F(RangedEnemies, AShooterThatIsKnockedOutOfSightComesBackBeforeItFires) {
  OpenStop({Place("Shooter", "enemies/shooter", 1, 7)});
  const auto shooter = Find<HostileNPC>("Shooter");
  // Thrown directly and not by the claw, because a shooter that has been hooked would no longer
  // fire.
  Part(*shooter).Throw(shooter->Position() + kRight);
  StepSeconds(2);
  ASSERT_THAT(Look("targets"), testing::IsEmpty());
  // The shooter starts 6 m from the player, so 20 accepts its bullet wherever it is in flight.
  AwaitBullet(20);
  EXPECT_NO_THROW(PixelOf(*shooter));
}

TEST_F(RangedEnemies, StoppingOneShooterLeavesAnothersShotAlone) {
  OpenStop({Place("A", "enemies/plain", -2, 9), Place("B", "enemies/plain", 2, 9)});
  auto& controller = Service<ShootController>();
  for (const char* name : {"A", "B"}) {
    const auto npc = Find<HostileNPC>(name);
    // Both shots are asked of the controller directly, and A's is stopped before a single frame
    // has run.
    controller.Shoot(*npc, *npc->GetNode()->Find("Overhead")->Parent(), {0, 9, 0}, "Bomb", 0.5f);
  }
  controller.StopShoot(*Find<HostileNPC>("A"));
  StepSeconds(0.6);
  // Counts active bullets only, as a stopped one may remain as an inactive node.
  ASSERT_EQ(std::ranges::count_if(Bullets(), &Bullet::Active), 1);
  EXPECT_EQ(AwaitBullet(20)->owner, Find<HostileNPC>("B"));
}

TEST_F(RangedEnemies, BulletsSetEachOtherOffOnceEach) {
  OpenStop({Place("Owner", "enemies/plain", 0, 12), Place("Victim", "enemies/plain", 3, 6)});
  // The bullets stand 1 m apart at z = 7. The victim, at x = 3 and z = 6, is about 1.4 m along the
  // ground from the last and 3.2 m from the first.
  for (const float x : {0.0f, 1.0f, 2.0f}) {
    Node* spot = Node::Create("Spot", Level().Find("Level"));
    spot->SetPosition({x, 1, 7});
    Service<ShootController>().Shoot(*Find<HostileNPC>("Owner"), *spot, {}, "Rocket", 5);
  }
  TakeOutputs("sound");
  Bullet& first = *Bullets().front();
  // Raises the bullet's own event in place of a real collision. The whole chain has to run its
  // course within the one frame that follows.
  first.HitSomething.Raise(first);
  Step();
  EXPECT_EQ(std::ranges::count(TakeOutputNames("sound"), "Explosion"), 3);
  EXPECT_EQ(std::ranges::count_if(Bullets(), &Bullet::Active), 0);
  EXPECT_FALSE(Find<HostileNPC>("Victim")->IsAlive());
}

TEST_F(RangedEnemies, ABossLosesAStageToHisOwnBombOneToAPropAndTheLastToTheDrill) {
  const auto boss = OpenBoss("enemies/boss_king", 3, Place("Chair", "props/office_chair", 1.8f, 5));
  const auto stages = Listen<BossChangeHealthSignal>();
  // The boss has been announced by now, so the one signal recorded is the one that takes him off
  // again.
  const auto announcements = Listen<ActiveBossInfoSignal>();

  Catch(*AwaitBullet(5));
  session->Tap(PixelOf(*boss, "Hips"));
  ASSERT_TRUE(StepUntil([&] { return boss->StageCount() == 2; }, 1));

  StepSeconds(0.8);
  Catch(*dynamic_cast<Object*>(Level().Find("Chair")->GetInChildren<IHookedObject>()));
  StepSeconds(0.5);
  session->Tap(PixelOf(*boss, "Hips"));
  ASSERT_TRUE(StepUntil([&] { return boss->StageCount() == 1; }, 1));

  StepSeconds(0.8);
  // The claw is empty now, so this tap hooks the boss and pulls the player to him instead of
  // throwing something.
  session->Tap(PixelOf(*boss, "Hips"));
  StepSeconds(2);
  EXPECT_LT(glm::distance(Service<IBasePlayerController>().Position(), boss->Position()), 3);
  DrillUntil(*boss, "Hips", [&] { return !boss->IsAlive(); });
  EXPECT_TRUE(StepUntil([&] { return Is("finished"); }, 5));
  // One signal for each stage: from 3 to 2, to 1, to 0.
  EXPECT_EQ(stages->size(), 3);
  ASSERT_EQ(announcements->size(), 1);
  EXPECT_FALSE(announcements->front().Active);
}

TEST_F(RangedEnemies, APropThatTheClawDropsAsABossLosesAStageFallsWholeAndCanBeCaughtAgain) {
  // The chair lands beyond the drill's reach, so a touch takes it again; the barrel lands within it.
  for (const auto& [prop, beyondTheDrill] : {std::pair("props/office_chair", true), {"props/barrel", false}}) {
    SCOPED_TRACE(prop);
    const auto boss = OpenBoss("enemies/boss_king", 3, Place("Prop", prop, 1.8f, 5));
    IHookedObject* caught = Level().Find("Prop")->GetInChildren<IHookedObject>();
    const Object& root = *AsObject(caught);
    const Collider& collider = *Level().Find("Prop/Body")->Get<Collider>();
    Catch(root);
    StepSeconds(0.3);

    // Costs the boss a stage directly while the prop is still in the claw, without the prop having
    // touched him.
    Hit(*boss, EHitType::Rocket, 0);
    ASSERT_EQ(boss->StageCount(), 2);
    StepSeconds(1.5);
    EXPECT_FALSE(Is("holding"));
    EXPECT_NEAR(collider.WorldBounds().min.y, 0, 0.05f) << "on the floor";
    // Asked only of a prop that can be hit, as the others cannot break.
    if (const auto* breakable = dynamic_cast<IHit*>(caught)) EXPECT_TRUE(breakable->Alive());
    const Json targets = Look("targets");
    EXPECT_TRUE(std::ranges::any_of(targets, [&](const Json& t) {
      return t["root"] == root.InstanceId() && t["hook"];
    })) << targets.dump();
    if (beyondTheDrill) Catch(root);
  }
}

TEST_F(RangedEnemies, ABulletThatTheClawDropsAsABossLosesAStageBreaksHarmlessly) {
  const auto boss = OpenBoss("enemies/boss_king", 3);
  const auto damage = Listen<PlayerGetDamageSignal>();
  const Ref<Bullet> bomb = AwaitBullet(5);
  Catch(*bomb);
  StepSeconds(0.3);
  Hit(*boss, EHitType::Rocket, 0);
  ASSERT_EQ(boss->StageCount(), 2);
  // The dropped bomb must go without a blast: the checks below find no second stage lost and no
  // damage to the player.
  EXPECT_TRUE(StepUntil([&] { return !bomb->Active(); }, 1));
  EXPECT_FALSE(Is("holding"));
  StepSeconds(0.5);
  EXPECT_EQ(boss->StageCount(), 2);
  EXPECT_THAT(*damage, testing::IsEmpty());
}

TEST_F(RangedEnemies, ABossThatTheClawLeavesAtAnotherEnemysDeathIsNoLongerHooked) {
  const auto boss = OpenBoss("enemies/boss_king", 2, Place("Other", "enemies/plain", -3, 9));
  session->Tap(PixelOf(*boss, "Hips"));
  ASSERT_TRUE(StepUntil([&] { return boss->behaviourData.isHooked; }, 1));
  // Another enemy's death calls the claw back while it is in the boss. The boss must be told, or
  // he would go on as if hooked.
  Find<HostileNPC>("Other")->KillByDeadZone();
  EXPECT_TRUE(StepUntil([&] { return !Is("hookOut"); }, 2));
  EXPECT_FALSE(boss->behaviourData.isHooked);
  EXPECT_EQ(boss->StageCount(), 2);
}

TEST_F(RangedEnemies, ABossCountsOnlySomeHitsAndNoneOnceDead) {
  const auto boss = OpenBoss("enemies/boss_viking", 3);
  boss->ShowBossWorldInfoWidget(true);
  const auto litPips = [&] {
    return std::ranges::count_if(boss->GetNode()->Find("Pips")->GetAllInChildren<Image>(), &Image::IsEnabled);
  };
  const float full = boss->Health();
  // `wait` is the pause before the hit; `stages` and `lost` are what must hold after it, `lost`
  // being measured from full health. The second and third hits, 0.3 seconds apart, change nothing;
  // the barrel 0.6 seconds later brings the loss from 10 to 15. The turret takes a whole stage
  // with no damage at all, and health is full again.
  const struct {
    float wait;
    EHitType type;
    float damage;
    int stages;
    float lost;
  } hits[] = {
      {0, EHitType::Weapon, 10, 3, 10},       {0.3f, EHitType::Weapon, 10, 3, 10},
      {0.3f, EHitType::OtherNpc, 100, 3, 10}, {0.6f, EHitType::ExplosionBarrel, 5, 3, 15},
      {0.6f, EHitType::Turret, 0, 2, 0},      {1.3f, EHitType::Rocket, 0, 2, 0},
  };
  for (const auto& hit : hits) {
    StepSeconds(hit.wait);
    Hit(*boss, hit.type, hit.damage);
    // No frame runs while all three stages are left, so the pauses in the table are exact. After a
    // loss two frames let the pips follow.
    Step(boss->StageCount() == 3 ? 0 : 2);
    // The difference of the pointers is the row's index, shown if the check fails.
    EXPECT_EQ(boss->StageCount(), hit.stages) << &hit - hits;
    EXPECT_EQ(litPips(), hit.stages) << &hit - hits;
    EXPECT_EQ(boss->Health(), full - hit.lost) << &hit - hits;
  }

  const auto stages = Listen<BossChangeHealthSignal>();
  const auto announcements = Listen<ActiveBossInfoSignal>();
  // Two stages are left, so the third blow, the burning and the revive all meet a dead boss and
  // must add no signal.
  for (int i = 0; i < 3; ++i) boss->LightningDamage(full);
  boss->RepeatAfterBurning(full);
  Service<SignalBus>().Fire<RevivePlayerSignal>();
  EXPECT_FALSE(boss->IsAlive());
  EXPECT_EQ(stages->size(), 2);
  EXPECT_EQ(announcements->size(), 1);
}

TEST_F(RangedEnemies, TheTutorialsBulletHangsUntilItIsCaughtAndIsReplacedIfItIsLost) {
  const auto boss = OpenBoss("enemies/boss_viking", 2);
  GlobalDate& flags = GlobalDate::Get();
  flags.startTutorail = true;
  // Set before the first shot, so that this bullet is already the tutorial's.
  flags.tutorailIndex = Tutorial::kBossShot;
  const Ref<Bullet> bullet = AwaitBullet(20);
  const Vec3 hanging = bullet->GetNode()->Position();
  StepSeconds(6);
  EXPECT_EQ(bullet->GetNode()->Position(), hanging);
  EXPECT_TRUE(flags.gamePause);

  bullet->Hit(hanging, 1, EHitType::Weapon, kForward);
  // Losing the bullet lifts the pause but leaves the tutorial at the same step, which is why the
  // next bullet hangs as well.
  EXPECT_FALSE(flags.gamePause);
  EXPECT_EQ(flags.tutorailIndex, Tutorial::kBossShot);

  const Ref<Bullet> second = AwaitBullet(20);
  Step(3);
  Catch(*second);
  EXPECT_EQ(flags.tutorailIndex, Tutorial::kHelmetOff);
  session->Tap(PixelOf(*boss, "Breastplate"));
  StepSeconds(1);
  // A throw at the breastplate costs a stage, yet the tutorial waits for the helmet and does not
  // move on.
  EXPECT_EQ(boss->StageCount(), 1);
  EXPECT_EQ(flags.tutorailIndex, Tutorial::kHelmetOff);
  session->Tap(PixelOf(*boss, "Helmet"));
  StepSeconds(1);
  EXPECT_EQ(flags.tutorailIndex, Tutorial::kBossHook);
}

}  // namespace
}  // namespace gameplay
