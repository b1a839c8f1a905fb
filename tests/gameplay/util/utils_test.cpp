/*
 * Checks a set of independent helpers: number mapping, Bezier points, 64-bit preferences, sphere
 * sweeps, node placement and awaited tweens. The arithmetic is checked by direct calls, while the
 * sweep and placement tests spawn small scenes whose coordinates give the expected results. No
 * test depends on what another one leaves behind.
 */
#include "gameplay/util/utils.h"

#include <gmock/gmock.h>

#include "engine/tween/tweens.h"
#include "gameplay/util/change_positions.h"
#include "gameplay/util/date_time_helper.h"
#include "gameplay/util/extended_tasks.h"
#include "gameplay/util/scene_object_extensions.h"
#include "gameplay/util/sphere_caster.h"
#include "support/gameplay_test.h"

namespace gameplay {
namespace {

using engine::Vec3;
using UtilsTest = testing_support::GameplayTest;

TEST_F(UtilsTest, MapClampsAndSurvivesAnEmptyRange) {
  EXPECT_EQ(Utils::Map(5, 0, 10, 2, 4), 3);
  // Unclamped, 15 would map to 5; the result stops at the output's end, 4.
  EXPECT_EQ(Utils::Map(15, 0, 10, 2, 4), 4);
  EXPECT_EQ(Utils::Map(-5, 0, 10, 2, 4), 2);
  // The input range has no width, so a plain division would be by zero. The lower output bound is
  // expected instead.
  EXPECT_EQ(Utils::Map(1, 1, 1, 2, 4), 2);
}

TEST_F(UtilsTest, ABezierCurveWeighsItsPoints) {
  const Vec3 points[] = {{0, 0, 0}, {0, 8, 0}, {8, 8, 0}, {8, 0, 0}};
  // At 0.5 the weights are 1/8, 3/8, 3/8 and 1/8, so x is 3 + 1 = 4 and y is 3 + 3 = 6.
  EXPECT_EQ(Utils::GetBezierPositionForTime(0.5f, points), Vec3(4, 6, 0));
  EXPECT_EQ(Utils::GetBezierPositionForTime(3, points), points[3]);
}

TEST_F(UtilsTest, LongNumbersSurviveTwoIntegerPreferences) {
  EXPECT_EQ(DateTimeHelper::LoadLong("n"), 0);
  // These values strain the split into halves: -1 sets all bits, 1 << 32 has an empty low half, 1
  // << 31 sets the low half's sign bit, which must not spread upwards, and INT64_MIN sets the top
  // bit alone.
  for (const std::int64_t value : {std::int64_t{-1}, std::int64_t{1} << 32, std::int64_t{1} << 31, INT64_MIN}) {
    DateTimeHelper::SaveLong("n", value);
    EXPECT_EQ(DateTimeHelper::LoadLong("n"), value);
  }
}

TEST_F(UtilsTest, ASweepListsEachColliderThatHasTheComponentOnItOrAbove) {
  Spawn(R"({"position": [0, 0, 3], "components": {"BoxCollider": {}}})");
  engine::Node* cart = Spawn(R"({"position": [0, 0, 6], "components": {"SphereCaster": {}, "BoxCollider": {}},
                                 "children": [{"position": [0, 0, 90], "components": {"BoxCollider": {}}}]})");
  const SphereCasterController caster;
  const auto hits = caster.Cast<SphereCaster>({}, engine::kForward, 0.5f, engine::LayerMask::All());
  // The hits are the cart's own box and its child's box at z 96, which finds the component on its
  // parent. The box at z 3 has no such component and is left out.
  ASSERT_EQ(hits.size(), 2);
  EXPECT_EQ(hits[1].HitObject->GetNode(), cart);
  EXPECT_EQ(caster.Cast<SphereCaster>(engine::Ray(), 0.5f, engine::LayerMask::All(), 2).size(), 1);
}

TEST_F(UtilsTest, NodesFollowDropAndCopyPlaces) {
  engine::Node* root = Spawn(R"({"components": {"ChangePositions": {"from": "A", "to": "B"}}, "children": [
    {"name": "A", "children": [{"name": "Same", "position": 1}, {"name": "One", "position": 2}]},
    {"name": "B", "children": [{"name": "Same"}, {"name": "Other"}]},
    {"name": "Pet", "position": [0, 5, 0], "rotation": [0, 30, 0], "components": {"FollowTarget": {"targetTransform": "A"}}},
    {"name": "Floor", "components": {"BoxCollider": {"size": [9, 1, 9]}}}]})");
  root->Get<ChangePositions>()->ChangePos();
  // Places are matched by name: Same takes the 1 from its namesake under A, while Other has no
  // namesake there and stays at 0.
  EXPECT_EQ(root->Find("B/Same")->LocalPosition(), Vec3(1));
  EXPECT_EQ(root->Find("B/Other")->LocalPosition(), Vec3(0));

  engine::Node* pet = root->Find("Pet");
  root->Find("A")->SetPose({2, 0, 0}, engine::Euler(0, 10, 0));
  Step();
  // The pet keeps its starting turn of 30 degrees relative to the target, and the target's 10 are
  // added.
  EXPECT_NEAR(pet->EulerAngles().y, 40, 0.01);
  SceneObjectExtensions::PinToSurface(pet);
  // The floor's box is 1 high around the origin, so its top is at y 0.5.
  EXPECT_LT(glm::distance(pet->Position(), {2, 0.5f, 0}), 0.01f);
}

// The outcome is written only once the wait is over, so the string has to outlive the coroutine.
engine::Task Await(engine::Tween tween, std::stop_token token, std::string* outcome) {
  *outcome = co_await TweenTasks::AwaitTween(tween, token) ? "ended" : "cancelled";
}

TEST_F(UtilsTest, CancellingAnAwaitedTweenKillsItWithoutItsCallbacks) {
  engine::Object owner;
  for (const bool cancels : {false, true}) {
    std::stop_source source;
    std::string outcome;
    bool told = false;
    const engine::Tween tween = engine::tween::After(&owner, 1, [] {}).OnEnd([&] { told = true; });
    owner.Start(Await(tween, source.get_token(), &outcome));
    // A direct kill counts as an end and runs OnEnd; a stop request kills the tween silently. No
    // step follows, so the coroutine has to resume within this call.
    cancels ? void(source.request_stop()) : tween.Kill();
    EXPECT_EQ(outcome, cancels ? "cancelled" : "ended");
    EXPECT_EQ(told, !cancels);
    EXPECT_FALSE(tween.IsActive());
  }
}

}  // namespace
}  // namespace gameplay
