/*
 * Checks the camera's conversions between world, screen, viewport and clip space, and how
 * renderers learn whether a camera sees them. Visibility is judged from the positions of nodes and
 * bones and from the notices sent on a step; no picture is read.
 */
#include "engine/render/camera.h"

#include "engine/core/global.h"
#include "engine/platform/screen.h"
#include "engine/render/graphics.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using CameraTest = testing_support::EngineTest;

void ExpectNear(Vec3 actual, Vec3 expected) {
  EXPECT_LT(glm::distance(actual, expected), 0.01f) << actual.x << ' ' << actual.y << ' ' << actual.z;
}

TEST_F(CameraTest, ConvertsBetweenWorldAndScreen) {
  Global<Screen>().Resize({100, 200});
  // The scale of 3 must have no effect: depths and sizes stay in metres.
  Camera& camera = *Spawn(R"({"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": 3,
                              "components": {"Camera": {"fieldOfView": 90, "orthographicSize": 8}}})")
                        ->Get<Camera>();
  // It looks along +X, so its right is -Z. The point is 4 m ahead, 1 m to the right and 2 m up.
  const Vec3 point(5, 4, 2);
  // At 4 m and 90 degrees the view reaches 4 m up and, being half as wide as high, 2 m to the
  // right. So x is (1 + 1/2) / 2 * 100 = 75 and y is (1 + 2/4) / 2 * 200 = 150. Orthographic it
  // reaches 8 and 4 m, giving 62.5 and 125. The third number is the depth.
  for (auto [orthographic, pixel] : {std::pair(false, Vec3(75, 150, 4)), std::pair(true, Vec3(62.5f, 125, 4))}) {
    camera.orthographic = orthographic;
    ExpectNear(camera.WorldToScreenPoint(point), pixel);
    ExpectNear(camera.ScreenToWorldPoint(pixel), point);
    const Ray ray = camera.ScreenPointToRay(pixel);
    ExpectNear(ray.PointAt(glm::distance(ray.origin, point)), point);
    const Vec4 clip = camera.ViewProjection() * Vec4(point, 1);
    // Clip space runs from -1 to 1 and the viewport from 0 to 1. The depth of 4 is filled in by
    // hand, as only x and y are compared here.
    ExpectNear({Vec2(clip) / clip.w * 0.5f + 0.5f, 4}, camera.WorldToViewportPoint(point));
  }
  // One metre behind the camera, which the negative depth tells.
  EXPECT_LT(camera.WorldToViewportPoint({0, 2, 3}).z, 0);
}

TEST_F(CameraTest, RendererHearsOnceThatItLeftEveryViewWithoutAContext) {
  Node* camera = Spawn(R"({"components": {"Camera": {}}})");
  Node* box = Spawn(R"({"position": [0, 0, -5], "components": {"MeshRenderer": {"mesh": "box"}}})");
  int notices = 0;
  box->Get<Renderer>()->becameInvisible.Add(box, [&] { ++notices; });
  Step(2);
  EXPECT_EQ(notices, 0) << "it was never seen";

  box->SetPosition({0, 0, 5});
  Step();
  Global<Graphics>().DrawScreen();
  EXPECT_TRUE(box->Get<Renderer>()->IsVisible());
  camera->SetEulerAngles({0, 90, 0});
  Step(3);
  // Three steps out of view give one notice, not three.
  EXPECT_EQ(notices, 1);

  camera->SetEulerAngles({});
  Step();
  // The box was in view again for a step; losing it through an empty mask counts as leaving just
  // as turning away does.
  camera->Get<Camera>()->cullingMask = {};
  Step();
  EXPECT_EQ(notices, 2);
}

TEST_F(CameraTest, SkinnedBodyIsSeenWhereItsBonesAre) {
  Spawn(R"({"components": {"Camera": {}}})");
  Node* figure = Spawn(R"({"model": "figure", "position": [50, 0, 5]})");
  const Renderer& body = *figure->Find("Body")->Get<SkinnedMeshRenderer>();
  EXPECT_FALSE(body.IsVisible());
  // Only the hips move, while the figure's root stays 50 m to the side. No step follows, so the
  // answer must come from where the bones are now.
  figure->Find("Hips")->SetPosition({0, 0, 5});
  EXPECT_TRUE(body.IsVisible());
}

}  // namespace
}  // namespace engine
