/*
 * Draws small scenes off screen and compares pixels with the expected colors. Shape adds a mesh to
 * the scene, Shot returns a picture of it, and SeenAt draws anew and returns the color at the
 * place where the camera sees a world point. Changes to nodes, materials and meshes must show in
 * the next picture without a Step; the tests step only for what belongs to frames, such as
 * particles, debug lines and command buffers. Expected colors are mostly worked out from simple
 * mixes of the shapes, the light and the blue background.
 */
#include <fstream>

#include "engine/assets/assets.h"
#include "engine/core/global.h"
#include "engine/render/camera.h"
#include "engine/render/command_buffer.h"
#include "engine/render/debug_lines.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "engine/render/render_settings.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/template.h"
#include "support/graphics_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing_support::LooksLike;
using testing_support::PixelAt;

/// The camera sees from -2 to 2 m across and up, against blue.
class DrawingTest : public testing_support::GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    // Half the picture is 2 m, so a point at x = 1 lands at 0.5 + 1/4 = 0.75 of the width. The
    // camera looks along +Z from -5, so a smaller z is nearer.
    camera = Spawn(R"({"position": [0, 0, -5], "components": {
        "Camera": {"orthographic": true, "orthographicSize": 2, "backgroundColor": "#0000FF"}}})")
                 ->Get<Camera>();
  }

  // The material is pasted into the JSON as it stands: a name needs its own quotes, as in the
  // default, and an object in braces defines a material in place.
  MeshRenderer& Shape(const char* mesh, Vec3 position, Color color, const char* material = R"("glow")") {
    Node* node =
        Spawn(fmt::format(R"({{"components": {{"MeshRenderer": {{"mesh": "{}", "material": {}}}}}}})", mesh, material));
    node->SetPosition(position);
    // The color belongs to the renderer, so shapes of different colors can still share one
    // material.
    node->Get<MeshRenderer>()->color = color;
    return *node->Get<MeshRenderer>();
  }

  // The depth of the point plays no part in reading the pixel: the result is whatever covers that
  // place.
  Color SeenAt(Vec3 point) const {
    const Vec3 place = camera->WorldToViewportPoint(point);
    return PixelAt(Shot(), place.x, place.y);
  }

  Graphics& graphics() const { return Global<Graphics>(); }

  Camera* camera = nullptr;
};

TEST_F(DrawingTest, ShowsFrontFacesNearestFirstWithRightToTheRightAndUpAtTheTop) {
  Shape("quad", {1, 1, 0}, kRed);
  // Green is farther but added later, so drawing in order of creation without a depth test would
  // show it over the red.
  Shape("quad", {1, 1, 1}, kGreen);
  Shape("quad", {-1, 1, 0}, kRed).GetNode()->SetEulerAngles({0, 180, 0});
  // Mirroring reverses the order in which the corners run, which must not turn the quad into a
  // back face.
  Shape("quad", {-1, -1, 0}, kYellow).GetNode()->SetLocalScale({-1, 1, 1});
  const Bitmap picture = Shot();
  EXPECT_THAT(PixelAt(picture, 0.75f, 0.75f), LooksLike(kRed));
  EXPECT_THAT(PixelAt(picture, 0.25f, 0.75f), LooksLike(kBlue)) << "a back face";
  EXPECT_THAT(PixelAt(picture, 0.25f, 0.25f), LooksLike(kYellow)) << "mirrored, and still facing us";
}

TEST_F(DrawingTest, BuiltInSolidsFaceOutwards) {
  // The light shines the way the camera looks and there is no ambient light, so a surface is white
  // only if its normal points back at the camera.
  Spawn(R"({"components": {"Light": {"color": "#FFFFFF", "intensity": 1, "shadows": false},
                           "Environment": {"ambientSky": "#000000", "ambientGround": "#000000"}}})");
  for (const char* mesh : {"box", "bevelled_box", "bevelled_box:2x1x3", "sphere", "cylinder", "quad"}) {
    Node* node = Shape(mesh, {}, kWhite, R"("lit")").GetNode();
    EXPECT_THAT(SeenAt({}), LooksLike(kWhite, 0.05f)) << mesh;
    // Removed at once, or it would still cover the middle when the next mesh is drawn.
    node->DestroyImmediate();
  }
}

TEST_F(DrawingTest, BlendsTransparentThingsFromBackToFrontAndSmoothsEdges) {
  constexpr const char* kClearFilm = R"({"shader": "unlit", "blend": "alpha"})";
  Shape("quad", {0, 0, 0}, kRed.WithAlpha(0.5f), kClearFilm);
  Shape("quad", {0, 0, 1}, kGreen.WithAlpha(0.5f), kClearFilm);
  // Green over blue gives (0, 0.5, 0.5), and red over that (0.5, 0.25, 0.25). In order of creation
  // it would be (0.25, 0.5, 0.25).
  EXPECT_THAT(SeenAt({}), LooksLike({0.5f, 0.25f, 0.25f}));

  // Its left edge runs down the middle of a column of pixels.
  constexpr float kPixel = 4.f / kScreenSize;
  Shape("quad", {1.5f + kPixel / 2, 1, 0}, kRed);
  // The pixel is half covered, so it is the mean of red and blue; without smoothing it would be
  // one or the other.
  EXPECT_THAT(SeenAt({1 + kPixel / 2, 1, 0}), LooksLike({0.5f, 0, 0.5f}));
}

TEST_F(DrawingTest, OneCallDrawsAllThatShareAMaterialAndFollowsTheirChanges) {
  std::vector<MeshRenderer*> shapes;
  // Even places hold spheres and odd ones boxes, 20 of each, so shapes[0] is a sphere.
  for (int i = 0; i < 40; ++i) shapes.push_back(&Shape(i % 2 ? "box" : "sphere", {-1, -1, i}, kGreen));
  Shape("box", {30, 0, 0}, kGreen);
  MeshRenderer& changing = Shape("quad", {1, 1, 0}, kRed);
  EXPECT_THAT(SeenAt({1, 1, 0}), LooksLike(kRed));
  // Several meshes and colors go into a single call, as they share the "glow" material.
  EXPECT_EQ(graphics().Stats().drawCalls, 1);
  // Three indices make a triangle. The sum below adds 12 triangles for each box and 2 for the
  // quad.
  const int sphere = static_cast<int>(shapes[0]->SharedMesh()->submeshes[0].size() / 3);
  EXPECT_EQ(graphics().Stats().triangles, 20 * 12 + 20 * sphere + 2) << "the box out of view is left out";

  changing.GetNode()->SetPosition({1, -1, 0});
  EXPECT_THAT(SeenAt({1, 1, 0}), LooksLike(kBlue));
  changing.color = kYellow;
  EXPECT_THAT(SeenAt({1, -1, 0}), LooksLike(kYellow));
  changing.OwnMesh()->colors.assign(4, kRed);
  changing.OwnMesh()->Apply();
  // Vertex colors multiply the color of the renderer, and red times yellow is red.
  EXPECT_THAT(SeenAt({1, -1, 0}), LooksLike(kRed));
  changing.SetSharedMesh(shapes[0]->SharedMesh());
  // The sphere has no vertex colors, so the renderer's own yellow is back.
  EXPECT_THAT(SeenAt({1, -1, 0}), LooksLike(kYellow));
  // OwnMesh gave the renderer a copy, so the shared quad has not been colored.
  EXPECT_TRUE(Assets::Load<Mesh>("quad")->colors.empty());
}

TEST_F(DrawingTest, BatchesSurviveRunningOutOfRoom) {
  Shape("quad", {1, 1, 0}, kRed);
  MeshRenderer& growing = Shape("quad", {-1, -1, 0}, kGreen);
  // The indices still use only the four corners; the added vertices merely take up room.
  growing.OwnMesh()->vertices.resize(10000);
  for (int i = 0; i < 30; ++i) {
    // Each round marks the 10000 vertices as changed, 300000 over the loop. Both quads must be
    // right in every picture, whichever round runs out of room.
    growing.OwnMesh()->Apply();
    const Bitmap picture = Shot();
    ASSERT_THAT(PixelAt(picture, 0.75f, 0.75f), LooksLike(kRed));
    ASSERT_THAT(PixelAt(picture, 0.25f, 0.25f), LooksLike(kGreen));
  }
}

TEST_F(DrawingTest, OwnMaterialChangesOneRendererAndItsOffsetPicksPartOfTheTexture) {
  MeshRenderer& own = Shape("quad", {1, 0, 0}, kWhite);
  Shape("quad", {-1, 0, 0}, kWhite);
  auto atlas = std::make_shared<Texture>(2, 2, kRed);
  atlas->EditPixels().SetPixel(0, 1, kGreen);
  own.OwnMaterial()->SetMainTexture(atlas);
  // The quad now shows only a quarter of the texture each way, which lies within the red pixel (0,
  // 0).
  own.OwnMaterial()->SetTextureScale(kMainTexture, Vec2(0.25f));
  EXPECT_THAT(SeenAt({1, 0, 0}), LooksLike(kRed));
  // Moves the part shown to between 0.75 and 1 of the height, into the green pixel (0, 1).
  own.OwnMaterial()->SetTextureOffset(kMainTexture, {0, 0.75f});
  EXPECT_THAT(SeenAt({1, 0, 0}), LooksLike(kGreen));
  atlas->EditPixels().SetPixel(0, 1, kYellow);
  // Editing the pixels of a texture that has already been drawn must reach the next picture.
  EXPECT_THAT(SeenAt({1, 0, 0}), LooksLike(kYellow));
  // The other quad still uses the shared material, without the atlas.
  EXPECT_THAT(SeenAt({-1, 0, 0}), LooksLike(kWhite));
}

TEST_F(DrawingTest, PictureFromContentIsDrawnAndTakesRowsPastedIn) {
  const auto path = folder.path / "picture.png";
  ASSERT_TRUE(Bitmap(2, 2, kRed).WritePng(path));
  std::ifstream file(path, std::ios::binary);
  // The PNG goes into the content as raw bytes, so the texture is loaded and decoded like any
  // other.
  WriteContent("textures/picture.png", std::string(std::istreambuf_iterator<char>(file), {}));
  const auto picture = Assets::Load<Texture>("picture");
  MeshRenderer& shown = Shape("quad", {}, kWhite);
  shown.OwnMaterial()->SetMainTexture(picture);
  EXPECT_THAT(SeenAt({}), LooksLike(kRed));
  // The pasted rows cover the whole 2 by 2 picture, so no red is left.
  picture->Paste(Bitmap(2, 2, kGreen), {0, 0});
  EXPECT_THAT(SeenAt({}), LooksLike(kGreen));
}

TEST_F(DrawingTest, ForegroundIsDrawnOverTheWorldAndHiddenOnlyByItsOwnKind) {
  constexpr const char* kFilm = R"({"shader": "unlit", "blend": "alpha"})";
  camera->orthographic = false;
  const auto foreground = [&](Vec3 at, Color color, const char* material = R"("glow")") -> MeshRenderer& {
    MeshRenderer& shape = Shape("quad", at, color, material);
    shape.foreground = true;
    return shape;
  };
  Shape("quad", {0, 0, 1}, kRed).GetNode()->SetLocalScale(Vec3(4));
  Shape("quad", {0.8f, 0.8f, 0.5f}, kBlue.WithAlpha(0.5f), kFilm);
  // Behind both the wall at 1 and the film at 0.5, and still to be drawn over them.
  foreground({0.8f, 0.8f, 3}, kGreen);
  // The white one is the farther, whichever is drawn first.
  foreground({-0.8f, 0.8f, 2}, kYellow);
  foreground({-0.8f, 0.8f, 4}, kWhite).GetNode()->SetLocalScale(Vec3(2));
  foreground({-0.8f, -0.8f, 3}, kWhite);
  foreground({-0.8f, -0.8f, 2}, kGreen.WithAlpha(0.5f), kFilm);

  const Bitmap picture = Shot();
  const auto seen = [&](Vec3 point) {
    const Vec3 place = camera->WorldToViewportPoint(point);
    return PixelAt(picture, place.x, place.y);
  };
  EXPECT_THAT(seen({0.8f, 0.8f, 3}), LooksLike(kGreen)) << "behind a wall and a film of the world, and over both";
  EXPECT_THAT(seen({-0.8f, 0.8f, 2}), LooksLike(kYellow)) << "the nearer of two foreground quads";
  // On the white quad but clear of the yellow one: at the yellow quad's depth this line of sight
  // passes x = 0, and the yellow ends at -0.3.
  EXPECT_THAT(seen({0, 1.6f, 4}), LooksLike(kWhite));
  // Half green over white. This film is the nearer of the two, as films too are sorted within the
  // foreground.
  EXPECT_THAT(seen({-0.8f, -0.8f, 2}), LooksLike({0.5f, 1, 0.5f})) << "a foreground film over its own kind";
  EXPECT_THAT(seen({1.8f, -1.8f, 1}), LooksLike(kRed)) << "the world still hides the sky";
  EXPECT_THAT(PixelAt(picture, 0.02f, 0.02f), LooksLike(kBlue));
}

TEST_F(DrawingTest, WhatComesWithinTheNearFadeIsGoneButTheRoomTheForegroundWhatTheCameraCarriesAndEffectsStay) {
  constexpr const char* kTwoSided = R"({"shader": "unlit", "cull": "none"})";
  constexpr const char* kFilm = R"({"shader": "unlit", "blend": "alpha"})";
  camera->orthographic = false;
  camera->fieldOfView = 90;
  camera->nearClip = 0.05f;
  camera->nearFade = 1;
  // The camera sits inside this box, whose faces are 0.3 m away. It is two-sided because only the
  // insides can be seen.
  Shape("box", {0, 0, -5}, kGreen, kTwoSided).GetNode()->SetLocalScale(Vec3(0.6f));
  // With 90 degrees the view reaches as far sideways as it is deep. At 0.2 m, an offset of 0.1 is
  // half of that, so this lands at (0.25, 0.75) of the picture.
  Shape("quad", {-0.1f, 0.1f, -4.8f}, kYellow).GetNode()->SetLocalScale(Vec3(0.05f));
  Shape("quad", {0, 0, 0}, kRed).GetNode()->SetLocalScale(Vec3(2));
  // At a depth of 1.2 m it is just beyond the fade of 1, and lands at 0.5 + 0.6 / 1.2 / 2 = 0.75.
  Shape("quad", {0.6f, 0.6f, -3.8f}, kGreen).GetNode()->SetLocalScale(Vec3(0.2f));
  // This box encloses the camera as the small one does, but its walls are 10 m away. Being inside
  // the bounds must not be enough to take something away.
  Shape("box", {0, 0, -5}, kWhite, kTwoSided).GetNode()->SetLocalScale(Vec3(20));
  MeshRenderer& gear = Shape("quad", {0.1f, -0.1f, -4.8f}, kBlack);
  gear.foreground = true;
  gear.GetNode()->SetLocalScale(Vec3(0.05f));
  // A see-through film in the world as near as the quad, in front of the one beyond the fade; and one that the camera
  // carries, as it would a red edge round the view.
  Shape("quad", {0.1f, 0.1f, -4.8f}, kBlue.WithAlpha(0.5f), kFilm).GetNode()->SetLocalScale(Vec3(0.05f));
  Node* carried = Shape("quad", {-0.1f, -0.1f, -4.8f}, kBlue.WithAlpha(0.5f), kFilm).GetNode();
  carried->SetLocalScale(Vec3(0.05f));
  // Being a child of the camera is what exempts this film; the one above has the same material and
  // distance and goes.
  carried->SetParent(camera->GetNode());
  // A puff of an effect as near, which is meant to be seen even there.
  Spawn(R"({"template": "effects/parts/particles", "position": [0, 0.18, -4.7], "components": {"ParticleSystem": {
      "autoplay": true, "burst": 1, "size": 0.05, "frames": [1], "colors": ["#FF00FF"]}}})");
  // The particles need a frame to come out.
  Step();

  Bitmap picture = Shot();
  EXPECT_THAT(PixelAt(picture, 0.5f, 0.5f), LooksLike(kRed)) << "the inside of the box the camera is in";
  EXPECT_THAT(PixelAt(picture, 0.25f, 0.75f), LooksLike(kWhite)) << "a quad a few centimetres away";
  EXPECT_THAT(PixelAt(picture, 0.75f, 0.75f), LooksLike(kGreen)) << "a quad a little beyond the fade, behind a film";
  EXPECT_THAT(PixelAt(picture, 0.02f, 0.98f), LooksLike(kWhite)) << "the room";
  EXPECT_THAT(PixelAt(picture, 0.75f, 0.25f), LooksLike(kBlack)) << "the foreground";
  EXPECT_THAT(PixelAt(picture, 0.25f, 0.25f), LooksLike({0.5f, 0.5f, 1})) << "the film on the camera, over the room";
  EXPECT_THAT(PixelAt(picture, 0.5f, 0.8f), LooksLike({1, 0, 1})) << "the effect";

  camera->nearFade = 0;
  picture = Shot();
  EXPECT_THAT(PixelAt(picture, 0.5f, 0.5f), LooksLike(kGreen));
  EXPECT_THAT(PixelAt(picture, 0.25f, 0.75f), LooksLike(kYellow));
  // Without the fade the small box is back at 0.3 m with the blue film in front of it at 0.2 m,
  // which gives half green and half blue.
  EXPECT_THAT(PixelAt(picture, 0.75f, 0.75f), LooksLike({0, 0.5f, 0.5f}));
}

TEST_F(DrawingTest, NearFadeCostsNoCallWhereItWouldTakeNothingAway) {
  camera->orthographic = false;
  camera->fieldOfView = 90;
  camera->nearClip = 0.05f;
  // A trim in one mesh, before, beside and behind the camera: its bounds reach all round it, yet none of it comes near.
  // The strip beside it runs from just behind its nearest view to well into the picture.
  MeshData trim;
  trim.submeshes.resize(1);
  const auto addQuad = [&](Vec3 corner, Vec3 up, Vec3 across) {
    // Read before the corners are added, so it is the index of this quad's first corner. Quads in
    // the one submesh would otherwise share indices.
    const auto first = static_cast<std::uint32_t>(trim.vertices.size());
    trim.vertices.insert(trim.vertices.end(), {corner, corner + up, corner + up + across, corner + across});
    trim.submeshes[0].insert(trim.submeshes[0].end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  };
  addQuad({-0.1f, -0.1f, -2}, {0, 0.2f, 0}, {0.2f, 0, 0});
  addQuad({-0.1f, -0.1f, -8}, {0, 0.2f, 0}, {0.2f, 0, 0});
  // Its nearest point is 2.5 m to the side, well beyond the fade. It enters the picture only from
  // a depth of 2.5 m on, as the view is as wide to each side as it is deep.
  addQuad({-2.5f, -0.1f, -4.5f}, {0, 0.2f, 0}, {0, 0, 2.5f});
  Shape("quad", {}, kGreen).SetSharedMesh(std::make_shared<Mesh>(trim));
  Shape("quad", {1, 1, 0}, kRed);
  // Glass in the same shape just above it: what is see-through shares its call as long as none of it comes near.
  Shape("quad", {0, 0.3f, 0}, kWhite.WithAlpha(0.5f), R"("glass")").SetSharedMesh(std::make_shared<Mesh>(trim));
  Shape("quad", {-1, -1, 0}, kWhite.WithAlpha(0.5f), R"("glass")");

  const Bitmap whole = Shot();
  const int calls = graphics().Stats().drawCalls;
  EXPECT_THAT(SeenAt({0, 0, -2}), LooksLike(kGreen));
  camera->nearFade = 1;
  // The pictures must agree byte for byte: nothing lies within 1 m, so turning the fade on may
  // change neither the result nor the cost.
  EXPECT_EQ(Shot().bytes, whole.bytes);
  EXPECT_EQ(graphics().Stats().drawCalls, calls);
  // One call for the two "glow" shapes and one for the two of "glass".
  EXPECT_EQ(calls, 2);
}

TEST_F(DrawingTest, ShadowTakesAwayTheSunAndLeavesTheAmbientLight) {
  // The light runs equally along +X and +Z, so over the 2 m to the wall the shadow of the caster
  // moves from x = -1 to x = 1.
  Spawn(R"({"rotation": [0, 45, 0], "components": {"Light": {"color": "#FFFFFF", "intensity": 0.7071},
            "Environment": {"ambientSky": [0.4, 0, 0, 1], "ambientGround": [0, 0.4, 0, 1]}}})");
  MeshRenderer& wall = Shape("quad", {0, 0, 2}, kWhite, R"("lit")");
  wall.GetNode()->SetLocalScale(Vec3(4));
  MeshRenderer& caster = Shape("quad", {-1, 0, 0}, kRed, R"("lit")");
  // An upright wall gets half of the sky's 0.4 red and half of the ground's 0.4 green.
  const Color ambient{0.2f, 0.2f, 0};
  // The light meets the wall at 45 degrees, so it adds 0.7071 * 0.7071 = 0.5 to each channel.
  const Color sunlit{0.7f, 0.7f, 0.5f};
  EXPECT_THAT(SeenAt({1, 0, 2}), LooksLike(ambient));
  EXPECT_THAT(SeenAt({1, 1.5f, 2}), LooksLike(sunlit));

  // Each setting is switched off alone and put back, so each must be able to take the shadow away
  // by itself.
  for (bool* setting : {&caster.castShadows, &wall.receiveShadows, &camera->shadows}) {
    *setting = false;
    EXPECT_THAT(SeenAt({1, 0, 2}), LooksLike(sunlit));
    *setting = true;
  }
  caster.shadowsOnly = true;
  EXPECT_THAT(SeenAt({1, 0, 2}), LooksLike(ambient)) << "a stand-in still casts";
  EXPECT_THAT(SeenAt({-1, 0, 0}), LooksLike(sunlit)) << "but is not seen: the wall behind it is";
}

TEST_F(DrawingTest, FogFadesIntoTheSkyOfTheEnvironmentInForce) {
  camera->orthographic = false;
  Spawn(
      R"({"components": {"Environment": {"skyTop": "#00FF00", "skyHorizon": "#0000FF", "fogStart": 0, "fogLength": 10}}})");
  Shape("quad", {0, -1, 0}, kRed);
  // The quad is 5 m away and the fog takes 10 m to close, so red is mixed half and half with the
  // blue of the horizon.
  EXPECT_THAT(SeenAt({0, -1, 0}), LooksLike({0.5f, 0, 0.5f}));
  EXPECT_THAT(PixelAt(Shot(), 0.1f, 0.95f), LooksLike(kGreen));

  Node* other = Spawn(R"({"components": {"Environment": {"skyTop": "#FFFF00", "fog": false}}})");
  // The environment added last is in force, and it has no fog. Switching it off below brings the
  // first one back.
  EXPECT_THAT(SeenAt({0, -1, 0}), LooksLike(kRed));
  EXPECT_THAT(PixelAt(Shot(), 0.1f, 0.95f), LooksLike(kYellow));
  other->SetActive(false);
  EXPECT_THAT(PixelAt(Shot(), 0.1f, 0.95f), LooksLike(kGreen));
}

TEST_F(DrawingTest, GlobalKeywordsGradeThePicture) {
  Shape("quad", {}, kRed);
  PropertySet& globals = Global<RenderSettings>().globals;
  auto table = std::make_shared<Texture>(4, 2, kBlack);
  // With two steps for each channel, the 4 by 2 table is two squares side by side, one for each
  // step of blue. Pure red has red 1, green 0 and blue 0, which is pixel (1, 0).
  table->EditPixels().SetPixel(1, 0, kGreen);
  globals.SetTexture("_ColorGrade_LUT", table);
  globals.SetInt("_LutColors", 2);
  globals.SetFloat("_LutIntensity", 1);
  globals.SetKeyword("LUT", true);
  EXPECT_THAT(SeenAt({}), LooksLike(kGreen));
  globals.SetKeyword("GRAYSCALE", true);
  globals.SetFloat("_GlobalGrayscaleProgress", 1);
  // The weight of green in the gray. The table comes first; the gray of the original red would be
  // darker, about 0.3.
  EXPECT_THAT(SeenAt({}), LooksLike({0.587f, 0.587f, 0.587f}));
}

TEST_F(DrawingTest, CamerasDrawTheirOwnLayersInOrderAndIntoTheirTargets) {
  Shape("quad", {0, 0, 0}, kRed).GetNode()->SetLocalScale(Vec3(2));
  Shape("quad", {0, 0, 3}, kGreen).GetNode()->SetLayer(3);
  Camera* second = Instantiate(*camera);
  second->cullingMask = {1 << 3};
  // Keeps the first camera's picture but forgets its depths, so the green quad shows although it
  // lies behind the red one.
  second->clear = CameraClear::Depth;
  second->depth = 1;
  EXPECT_THAT(SeenAt({}), LooksLike(kGreen));
  EXPECT_THAT(SeenAt({0.8f, 0, 0}), LooksLike(kRed));

  second->targetTexture = std::make_shared<RenderTexture>(32, 32, 24, 2);
  second->clear = CameraClear::Color;
  second->backgroundColor = kClear;
  // The second camera now draws into its own texture and leaves the screen alone.
  EXPECT_THAT(SeenAt({}), LooksLike(kRed));
  const Bitmap preview = graphics().ReadPixels(*second->targetTexture);
  EXPECT_EQ(PixelAt(preview, 0.5f, 0.5f), kGreen);
  // The quad is 1 m wide in a picture of 4 m, so it ends at 0.625 and the rest keeps the clear
  // background.
  EXPECT_EQ(PixelAt(preview, 0.7f, 0.5f), kClear);
}

TEST_F(DrawingTest, BonesAndBlendShapesMoveThePictureAndTheBakedMeshAlike) {
  auto mesh = Assets::Load<Mesh>("quad")->Clone();
  mesh->bindPoses = {Mat4(1), glm::translate(Mat4(1), kUp)};
  // The first bone leaves a vertex where it is. The second moves it by (2, -1, 0) and its bind
  // pose by (0, 1, 0), together 2 m to the right. Half of each makes 1 m to the right, and the
  // node's own position and scale do not count.
  mesh->skin.assign(4, {.bones = {0, 1}, .weights = {0.5f, 0.5f, 0, 0}});
  mesh->blendShapes = {{"Rise", std::vector(4, Vec3(0, 2, 0)), {}}};
  mesh->Apply();
  Node* node =
      Spawn(R"({"position": [0, 0, 1], "scale": 3, "components": {"SkinnedMeshRenderer": {"material": "glow"}}})");
  auto& renderer = *node->Get<SkinnedMeshRenderer>();
  renderer.SetSharedMesh(mesh);
  renderer.bones = {Spawn("{}"), Spawn(R"({"position": [2, -1, 0]})")};
  EXPECT_THAT(SeenAt({1, 0, 0}), LooksLike(kWhite));
  EXPECT_THAT(SeenAt({0, 0, 0}), LooksLike(kBlue));

  // Weights go up to 100, so 50 raises the quad by half of the 2 m.
  renderer.SetBlendShapeWeight(0, 50);
  EXPECT_THAT(SeenAt({1, 1, 0}), LooksLike(kWhite));
  EXPECT_THAT(SeenAt({1, 0, 0}), LooksLike(kBlue));
  // The baked mesh is relative to the node, so (1, 1, 0) in the world becomes (1, 1, -1). The
  // node's scale of 3 is not divided out.
  EXPECT_LT(glm::distance(renderer.BakeMesh()->bounds.Center(), Vec3(1, 1, -1)), 1e-4f);
}

TEST_F(DrawingTest, FarMeshStandsInWhileTheMeshIsSmallInThePictureAndNoBlendShapeIsInUse) {
  // Its far mesh lies 1.2 m to the right of it, where the near one leaves the picture blue.
  auto near = Assets::Load<Mesh>("quad")->Clone();
  // A shape that moves nothing: that its weight is not zero must be enough to keep the near mesh,
  // whatever it does to the vertices.
  near->blendShapes = {{"Still", std::vector(4, Vec3()), {}}};
  near->Apply();
  auto far = Assets::Load<Mesh>("quad")->Clone();
  for (Vec3& vertex : far->vertices) vertex.x += 1.2f;
  far->Apply();
  Node* node = Spawn(R"({"components": {"SkinnedMeshRenderer": {"material": "glow"}}})");
  auto& renderer = *node->Get<SkinnedMeshRenderer>();
  renderer.SetSharedMesh(near);
  renderer.farMesh = far;
  camera->orthographic = false;
  camera->fieldOfView = 90;
  const auto drawn = [&] {
    const Vec3 at = node->Position();
    const bool nearSeen = testing::Value(SeenAt(at), LooksLike(kWhite));
    const bool farSeen = testing::Value(SeenAt(at + Vec3(1.2f, 0, 0)), LooksLike(kWhite));
    // The two quads do not overlap, so exactly one of the points is white if one mesh is drawn;
    // anything else gives a text that no expectation below accepts.
    return nearSeen == farSeen ? "both or neither" : nearSeen ? "near" : "far";
  };
  // With a field of 90 degrees the picture is twice the depth high, so the metre-wide quad fills 1/10 of it at 5 m.
  EXPECT_STREQ(drawn(), "far");
  node->SetPosition({0, 0, -3.5f});
  EXPECT_STREQ(drawn(), "near") << "a third of the picture, above the 0.3 of the default";
  // The quad still fills a third of the picture, which is now below the limit.
  renderer.farBelow = 0.5f;
  EXPECT_STREQ(drawn(), "far");
  renderer.SetBlendShapeWeight(0, 10);
  EXPECT_STREQ(drawn(), "near");
  renderer.SetBlendShapeWeight(0, 0);
  far->bindPoses = {glm::translate(Mat4(1), kUp)};
  far->skin.assign(4, {.bones = {0, 0, 0, 0}, .weights = {1, 0, 0, 0}});
  far->Apply();
  EXPECT_STREQ(drawn(), "near") << "a copy on bones that the mesh does not have";
}

/// Fills the part of the screen inside its scissor.
struct Wash : Object, ScreenOverlay {
  Wash(Color color, Rect scissor) : color(color), scissor(scissor) {}
  void DrawOverlay(DrawList& list) override {
    // These arrays end with this call, so the list has to take over their contents before Add
    // returns. The material is handed over as a plain pointer and kept alive by the member.
    const DynamicVertex corners[] = {{{0, 0, 0}, color}, {{200, 0, 0}, color}, {{0, 200, 0}, color}};
    const std::uint32_t triangle[] = {0, 1, 2};
    list.Add(DynamicDraw{.vertices = corners, .indices = triangle, .material = material.get(), .scissor = scissor});
  }

  Color color;
  Rect scissor;
  std::shared_ptr<Material> material = Assets::Load<Material>("ui");
};

TEST_F(DrawingTest, OverlaysCoverTheSceneInOrderInsideTheirScissorsWhileTheyLive) {
  Shape("quad", {-1, -1, -4}, kYellow);
  // Scissors are in pixels from the lower left corner, so red is confined to the lower left and
  // green to the lower part.
  auto top = std::make_unique<Wash>(kRed, Rect{{0, 0}, {32, 32}});
  Wash bottom(kGreen, {{0, 0}, {64, 32}});
  // Added second but with the lower number, so it is drawn first and the red one covers it.
  graphics().AddOverlay(top.get(), 2);
  graphics().AddOverlay(&bottom, 1);
  EXPECT_THAT(SeenAt({-1, -1, 0}), LooksLike(kRed));
  EXPECT_THAT(SeenAt({1, -1, 0}), LooksLike(kGreen));
  EXPECT_THAT(SeenAt({1, 1, 0}), LooksLike(kBlue));
  // Destroying an overlay is enough to take it off the screen; nothing else removes it here.
  top.reset();
  EXPECT_THAT(SeenAt({-1, -1, 0}), LooksLike(kGreen));
}

TEST_F(DrawingTest, DebugLinesLastOneFrame) {
  Global<DebugLines>().AddLine({-1, 0, 0}, {1, 0, 0}, kRed);
  EXPECT_THAT(SeenAt({}), LooksLike(kRed));
  Step();
  EXPECT_THAT(SeenAt({}), LooksLike(kBlue));
}

TEST_F(DrawingTest, CameraRunsItsCommandBufferInUndrawnFrames) {
  const auto target = std::make_shared<RenderTexture>(8, 8);
  const auto adding = Assets::Load<Material>("particle_additive")->Clone();
  adding->SetColor(kMainColor, {0.2f, 0, 0});
  const auto buffer = std::make_shared<CommandBuffer>();
  buffer->SetRenderTarget(target);
  buffer->DrawMesh(Assets::Load<Mesh>("quad"), Mat4(1), adding);
  camera->AddCommandBuffer(buffer);
  // No picture is taken, yet the buffer runs once a frame: three times 0.2 of red adds up to the
  // 0.6 below.
  Step(3);
  camera->RemoveCommandBuffer(buffer);
  // With the buffer removed, this step must add nothing more.
  Step();

  RenderTexture copy(16, 16);
  graphics().Blit(target.get(), copy);
  EXPECT_THAT(PixelAt(graphics().ReadPixels(copy), 0.5f, 0.5f), LooksLike({0.6f, 0, 0}));
  // The quad does not reach the corner, which is still as clear as the target was at first.
  EXPECT_EQ(PixelAt(graphics().ReadPixels(copy), 0, 0), kClear);
}

TEST_F(DrawingTest, AssetsOutliveTheirContext) {
  Shape("quad", {}, kRed);
  Shot();
  // Has to happen while the old window, and with it the context, still exists. Until the next one
  // is attached, a picture is empty.
  graphics().DetachContext();
  EXPECT_TRUE(Shot().bytes.empty());
  window.reset();
  window = Window::OffScreen(Vec2i(kScreenSize));
  graphics().AttachContext();
  // Mesh, material and shader must be set up again in the new context from what the assets keep in
  // memory.
  EXPECT_THAT(SeenAt({}), LooksLike(kRed));
}

TEST_F(DrawingTest, ShaderThatDoesNotCompileIsOneErrorAndTheRestIsDrawn) {
  WriteContent("shaders/broken.glsl", "void main() { nonsense }");
  Shape("quad", {-1, 0, 0}, kRed, R"({"shader": "broken"})");
  Shape("quad", {1, 0, 0}, kRed);
  EXPECT_THAT(SeenAt({-1, 0, 0}), LooksLike(kBlue));
  EXPECT_THAT(SeenAt({1, 0, 0}), LooksLike(kRed));
  // Two pictures were drawn with the broken shader, but its error is logged once.
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("shaders/broken.glsl")));
}

TEST_F(DrawingTest, EveryShaderCompilesPlainAndWithAllItsKeywords) {
  RenderTexture target(4, 4);
  for (const std::string& key : Assets::Keys("shaders")) {
    // These are pieces for other shaders to include and cannot be compiled alone.
    if (key.starts_with("include/")) continue;
    Material material(Assets::Require<Shader>(key));
    // Drawing puts the shader to use with no keyword set; the second blit does so with all of them
    // at once.
    graphics().Blit(nullptr, target, &material);
    for (const std::string& keyword : material.shader->keywords) material.SetKeyword(keyword, true);
    const Texture texture(1, 1);
    graphics().Blit(&texture, target, &material);
  }
}

}  // namespace
}  // namespace engine
