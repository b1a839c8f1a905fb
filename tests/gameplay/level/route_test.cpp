/*
 * Builds a room whose route has a plain point, a stop with two balloons and a turned point, then
 * enters points, pops balloons and asks for camera and jump values. The fixture's list takes both
 * the stop's completion and the name given to the kill camera, so their order shows too.
 */
#include "gameplay/level/route.h"

#include <gmock/gmock.h>

#include "engine/assets/registry.h"
#include "engine/scene/node.h"
#include "gameplay/level/room_view.h"
#include "gameplay/level/route_point.h"
#include "support/gameplay_test.h"

namespace gameplay {
namespace {

using testing::ElementsAre;

class Balloon final : public TriggerableContainer, public ITriggerable, public IKillCamTrigger {
 public:
  ITriggerable* Triggerable() override { return this; }
  bool IsTriggered() const override { return popped; }
  ETriggerType Type() const override { return ETriggerType::Obstacle; }
  bool IsInitialized() const override { return initialized; }
  void Initialize() override { initialized = true; }
  void Clear() override {}
  engine::Node* KillCamTransform() const override { return GetNode(); }

  void Pop() {
    // Set before the event is raised, so that a listener asking IsTriggered already gets true.
    popped = true;
    OnTriggered.Raise(*this);
  }

 private:
  bool initialized = false;
  bool popped = false;
};

class RouteTest : public testing_support::GameplayTest {
 protected:
  void SetUp() override {
    GameplayTest::SetUp();
    // The templates below name Balloon as a component, so the type must be known before they are
    // spawned.
    Types().Add<Balloon>();
    room = Spawn(R"({"template": "level/room", "children": [
      {"template": "level/point"},
      {"template": "level/stop", "position": [0, 0, 4], "children": [
        {"name": "A", "components": {"Balloon": {}}}, {"name": "B", "components": {"Balloon": {}}}]},
      {"template": "level/point", "position": [4, 0, 4], "rotation": [0, 90, 0]}]})");
    route = room->Get<Route>();
    stop = route->GetPointByIndex(1);
    stop->OnAllTriggersActivated.Add(stop, [this] { heard.push_back("done"); });
    stop->OnAllKillCamTriggersActivated.Add(stop, [this](engine::Node* last) { heard.push_back(last->name); });
  }

  Balloon& Find(std::string_view name) { return *room->Find(name)->Get<Balloon>(); }

  engine::Node* room = nullptr;
  Route* route = nullptr;
  RoutePoint* stop = nullptr;
  std::vector<std::string> heard;
};

TEST_F(RouteTest, APointIsDoneWithItsLastTriggerHoweverOftenItIsEntered) {
  stop->EnterPoint();
  // Entering twice must not listen to the balloons twice, which would make the stop report itself
  // done more than once.
  stop->EnterPoint();
  EXPECT_TRUE(Find("A").IsInitialized());
  Find("B").Pop();
  EXPECT_THAT(heard, ElementsAre());
  Find("A").Pop();
  EXPECT_THAT(heard, ElementsAre("A", "done"));
}

TEST_F(RouteTest, APointWithNothingPendingLetsThePlayerPassUnlessItIsDisarmed) {
  Find("A").Pop();
  Find("B").Pop();
  // This disarms the points: entering one with nothing pending then leaves it waiting. Activate
  // arms them again, and the one "done" comes from the second entry.
  room->Get<RoomView>()->LeveEnd();
  stop->EnterPoint();
  EXPECT_TRUE(stop->shouldWaitForAllTriggers);
  route->Activate();
  stop->EnterPoint();
  EXPECT_FALSE(stop->shouldWaitForAllTriggers);
  EXPECT_THAT(heard, ElementsAre("done"));
}

TEST_F(RouteTest, TheCameraLooksAlongTheLegThatLeadsToAPoint) {
  // Indices outside the route fall back to its nearest end: -1 gives the first point's yaw and 7
  // the last one's. The last leg runs from x 0 to 4 at z 4, which is a yaw of 90.
  for (const auto& [index, yaw] : {std::pair(-1, 0), {0, 0}, {1, 0}, {2, 90}, {7, 90}}) {
    EXPECT_NEAR(engine::EulerAngles(route->GetCameraRotation(index)).y, yaw, 0.01) << index;
  }
  // That is 100 along the leg from the last point at x 4, and 1.6 up.
  EXPECT_LT(glm::distance(route->GetCameraLookAtPoint(2), {104, 1.6f, 4}), 0.01f);
  EXPECT_EQ(route->GetNextPoint(2), nullptr);
}

TEST_F(RouteTest, AJumpPeaksHalfWayOverTheGround) {
  const engine::Vec3 landing(0, 0, 8);
  // The place at z 4 is half of the 8 to go; its height of 9 must not count.
  EXPECT_FLOAT_EQ(Route::GetJumpTime({}, landing, {0, 9, 4}), 0.5f);
  for (const auto& [time, height] : {std::pair(0.0f, 0), {0.5f, 2}, {1, 0}}) {
    EXPECT_EQ(Route::GetJumpHeight({}, landing, 2, time), height);
  }
}

TEST_F(RouteTest, ARoomSwitchesItsItemsOffAfterTheirDelays) {
  engine::Node* lit = Spawn(R"({"template": "level/room", "children": [
    {"components": {"RoomItem": {}}}, {"components": {"RoomItem": {"deactivateDelay": 0.5}}}]})");
  lit->Get<RoomView>()->Deactivate();
  // No step has passed, so an item without a delay goes off within the call itself.
  EXPECT_FALSE(lit->Child(0)->IsActive());
  EXPECT_TRUE(lit->Child(1)->IsActive());
  StepSeconds(0.6f);
  EXPECT_FALSE(lit->Child(1)->IsActive());
}

}  // namespace
}  // namespace gameplay
