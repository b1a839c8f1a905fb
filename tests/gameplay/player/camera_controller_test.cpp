/*
 * Checks how the camera turns to a point or to a node and how a shake moves it. The fixture binds
 * the settings before it spawns the camera, because the spawn is given the container, and points
 * the camera along +z so that yaw starts at 0. The tests then let time pass and measure yaw or
 * position.
 */
#include "gameplay/player/camera_controller.h"

#include "engine/inject/container.h"
#include "gameplay/player/player_settings.h"
#include "support/gameplay_test.h"

namespace gameplay {
namespace {

class CameraControllerTest : public testing_support::GameplayTest {
 protected:
  void SetUp() override {
    GameplayTest::SetUp();
    settings->cameraShakePattern = engine::Curve::Constant(1);
    container.BindInstance(settings);
    camera = Spawn(R"({"template": "player/camera"})", &container)->Get<CameraController>();
    camera->SetLookAtPoint(engine::Vec3(0, 1.6f, 100));
  }

  // DeltaAngle gives a signed result, so a heading of 270 degrees reads as -90 and left turns
  // compare as negative numbers.
  float Yaw() const { return engine::DeltaAngle(0, engine::EulerAngles(camera->Rotation()).y); }

  std::shared_ptr<PlayerSettings> settings = std::make_shared<PlayerSettings>();
  engine::Container container;
  CameraController* camera = nullptr;
};

TEST_F(CameraControllerTest, ItTurnsTheShortWayAtALimitedSpeedEvenWhileTimeStandsStill) {
  engine::Time::SetScale(0);
  // The target lies at yaw -90. The short way there passes through negative angles, the long way
  // through positive ones.
  camera->SetLookAtPoint(engine::Vec3(-100, 1.6f, 0));
  Step(15);
  EXPECT_LT(Yaw(), -10);
  EXPECT_GT(Yaw(), -settings->cameraRotationSpeed / 2);
  Step(60);
  EXPECT_NEAR(Yaw(), -90, 0.5);
  EXPECT_TRUE(camera->InsideCameraView({-5, 1, 0}));
  EXPECT_FALSE(camera->InsideCameraView({5, 1, 0}));
}

TEST_F(CameraControllerTest, TheKillCamKeepsToAnEnemyButGivesUpOnAHiddenOne) {
  engine::Node* enemy = Spawn(R"({"layer": "NPC", "position": [2, 1.6, 4], "components": {"BoxCollider": {}}})");
  // The yaw is read while the camera should still be on the enemy. The two further seconds let it
  // turn back, so the next call starts from 0 again.
  const auto yawAfterKill = [&] {
    camera->SetLookAtTransform(enemy);
    StepSeconds(1.4f);
    const float yaw = Yaw();
    StepSeconds(2);
    return yaw;
  };
  // The enemy is 2 to the side and 4 ahead, and atan(2 / 4) is 26.6 degrees.
  EXPECT_NEAR(yawAfterKill(), 26.6, 0.5);
  EXPECT_NEAR(Yaw(), 0, 0.5);
  // This box stands halfway along the line to the enemy and blocks the view of it.
  Spawn(R"({"position": [1, 1.6, 2], "components": {"BoxCollider": {}}})");
  EXPECT_NEAR(yawAfterKill(), 0, 0.5);
}

TEST_F(CameraControllerTest, AShakeMovesTheRigWithinItsPowerAndThenStops) {
  camera->Shake(0.5f, 0.1f, false);
  Step(3);
  const engine::Vec3 shift = camera->GetNode()->Position() - settings->cameraOffset;
  EXPECT_GT(glm::length(shift), 0);
  EXPECT_LT(glm::length(shift), 0.15f);
  StepSeconds(0.6f);
  const engine::Vec3 last = camera->ShakeShift();
  Step();
  // The half second of shaking is over by now, so one more step must leave the shift as it was.
  EXPECT_EQ(camera->ShakeShift(), last);
}

}  // namespace
}  // namespace gameplay
