/*
 * Checks the painting component from set-up to disposal by reading back the pixels of the texture
 * that it paints. The usual order is Init with a camera, PaintSetup for a surface,
 * UpdateParameters to place the brush, and then either DrawImmediately or the span between
 * StartDrawing and StopDrawing, during which each frame paints through a command buffer on the
 * camera. The fixture does the Init, and its helpers place the brush by UV so that a test can
 * paint and look at the same coordinates. The last two tests use ray parameters in place of the
 * brush.
 */
#include "painter/model_drawer.h"

#include "engine/assets/assets.h"
#include "engine/core/global.h"
#include "engine/render/camera.h"
#include "engine/render/command_buffer.h"
#include "engine/render/graphics.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "painter/painter_types.h"
#include "support/graphics_test.h"

namespace painter {
namespace {

using namespace engine;
using testing::StrEq;
using testing::ThrowsMessage;
using testing_support::LooksLike;
using testing_support::PixelAt;

/// A white canvas, 1 m square and 10 m to the right of the origin, with a hard red brush of 10 cm radius.
class ModelDrawerTest : public testing_support::GraphicsTest {
 protected:
  // The canvas names ModelDrawer in its JSON, so the painter's types have to be registered before
  // it is spawned.
  void RegisterTypes(Registry& registry) override { RegisterPainterTypes(registry); }

  void SetUp() override {
    GraphicsTest::SetUp();
    camera = Spawn(R"({"components": {"Camera": {}}})")->Get<Camera>();
    canvas = Spawn(R"({"position": [10, 0, 0], "components": {
        "MeshRenderer": {"mesh": "quad"},
        "ModelDrawer": {"drawShadersPack": "DrawShadersPack", "textureSize": 256, "clearColor": "#FFFFFF",
                        "brushColor": "#FF0000", "brushSize": 0.1, "brushHardness": 1}}})");
    drawer = canvas->Get<ModelDrawer>();
    mesh = canvas->Get<MeshRenderer>()->OwnMesh();
    material = canvas->Get<MeshRenderer>()->OwnMaterial();
    drawer->Init(camera);
  }

  void SetUpPainting() { drawer->PaintSetup(canvas, mesh, *material); }
  // The quad reaches from -0.5 to 0.5 in its own space, so u 0.2 becomes a local x of -0.3 and a
  // world x of 9.7.
  void MoveBrush(float u, float v) { drawer->UpdateParameters(canvas->TransformPoint({u - 0.5f, v - 0.5f, 0})); }
  void Dab(float u, float v) {
    MoveBrush(u, v);
    drawer->DrawImmediately();
  }
  Color PaintAt(float u, float v) const {
    // Works only after a set-up: the cast throws std::bad_cast if the material carries a texture
    // that is not a render texture.
    return PixelAt(Global<Graphics>().ReadPixels(dynamic_cast<RenderTexture&>(*material->MainTexture())), u, v);
  }

  Camera* camera = nullptr;
  Node* canvas = nullptr;
  ModelDrawer* drawer = nullptr;
  std::shared_ptr<Mesh> mesh;
  std::shared_ptr<Material> material;
};

TEST_F(ModelDrawerTest, RefusesToWorkOutOfOrder) {
  // Takes back the camera that the fixture has given.
  drawer->Init(nullptr);
  EXPECT_THAT([&] { SetUpPainting(); }, ThrowsMessage<std::logic_error>(
                                            StrEq("ModelDrawer.PaintSetup: Camera is null. Call Init method first.")));
  EXPECT_THAT([&] { drawer->DrawImmediately(); },
              ThrowsMessage<std::logic_error>(StrEq("ModelDrawer.DrawImmediately: ModelDrawer was not initialized.")));
  EXPECT_THAT([&] { drawer->StartDrawing(); },
              ThrowsMessage<std::logic_error>(StrEq("ModelDrawer.StartDrawing: ModelDrawer was not initialized.")));
  EXPECT_EQ(drawer->State(), DrawerState::NotInitialized);
  // A refused set-up must leave the material as it was.
  EXPECT_EQ(material->MainTexture(), nullptr);
}

TEST_F(ModelDrawerTest, StartsFromWhatItsClearModeSays) {
  const auto green = std::make_shared<Texture>(2, 2, kGreen);
  const auto blue = std::make_shared<Texture>(2, 2, kBlue);
  // MaterialTexture falls back in steps: first the material's own texture, then clearTexture, then
  // the clear colour, which the fixture sets to white. The other two modes ignore what is on the
  // material.
  const struct {
    ClearMode mode;
    std::shared_ptr<Texture> onMaterial, clearTexture;
    Color start;
  } cases[] = {{ClearMode::MaterialTexture, green, blue, kGreen},
               {ClearMode::MaterialTexture, nullptr, blue, kBlue},
               {ClearMode::MaterialTexture, nullptr, nullptr, kWhite},
               {ClearMode::ClearTexture, green, blue, kBlue},
               {ClearMode::ClearColor, green, blue, kWhite}};
  // The names are separated by a space, and the painted texture goes to both.
  drawer->textureName = "_MainTex _Other";
  for (const auto& [mode, onMaterial, clearTexture, start] : cases) {
    drawer->clearMode = mode;
    drawer->clearTexture = clearTexture;
    // Has to come before the set-up, which puts its own texture on the material; otherwise the
    // next case would start from the last one's paint.
    material->SetMainTexture(onMaterial);
    SetUpPainting();
    EXPECT_THAT(PaintAt(0.5f, 0.5f), LooksLike(start));
    EXPECT_EQ(material->GetTexture("_Other"), material->MainTexture());
  }
}

TEST_F(ModelDrawerTest, BrushPaintsWhereItTouchesAsItIsSet) {
  SetUpPainting();
  Dab(0.2f, 0.8f);
  // The brush reaches 0.1 from u 0.2, so its edge is at 0.3: 0.28 lies inside and 0.32 outside.
  EXPECT_THAT(PaintAt(0.28f, 0.8f), LooksLike(kRed));
  EXPECT_THAT(PaintAt(0.32f, 0.8f), LooksLike(kWhite));

  drawer->SetBrushSize(0.2f);
  drawer->SetBrushHardness(0);
  Dab(0.7f, 0.7f);
  // The point is 0.1 from the centre of a brush of radius 0.2. With no hardness the strength there
  // is one half, which leaves half of the white in green and blue.
  EXPECT_THAT(PaintAt(0.8f, 0.7f), LooksLike({1, 0.5f, 0.5f}));
  drawer->SetBrushFalloff(1);
  Dab(0.7f, 0.2f);
  // With a falloff of 1 the strength at half the radius drops from a half to a quarter, so three
  // quarters of the white remain.
  EXPECT_THAT(PaintAt(0.8f, 0.2f), LooksLike({1, 0.75f, 0.75f}));
  EXPECT_THAT(PaintAt(0.2f, 0.8f), LooksLike(kRed)) << "earlier paint stays";

  drawer->ClearWithColor(kBlue);
  drawer->SetBrushHardness(1);
  drawer->SetBrushType(BrushType::Additive);
  drawer->SetBrushTransparency(0.5f);
  const auto rightHalf = std::make_shared<Texture>(2, 1, kWhite);
  // The left texel of the shape is transparent, so only the right half of the brush can paint.
  rightHalf->EditPixels().SetPixel(0, 0, kClear);
  drawer->SetBrushShape(rightHalf);
  Dab(0.5f, 0.5f);
  // Half of the red is added and the blue stays at 1, where an ordinary blend would have halved
  // it. Both points are 0.15 from the centre and so within the radius of 0.2; the left one falls
  // on the transparent half.
  EXPECT_THAT(PaintAt(0.65f, 0.5f), LooksLike({0.5f, 0, 1}));
  EXPECT_THAT(PaintAt(0.35f, 0.5f), LooksLike(kBlue));
}

TEST_F(ModelDrawerTest, PaintsTheSecondUvSetAndSpreadsOneTexelPastAnIsland) {
  // The second set squeezes the quad into the lower left quarter of the texture, texels 0 to 127
  // of 256 in each direction.
  for (const Vec4& uv : mesh->uvs[0]) mesh->uvs[1].push_back(uv * 0.5f);
  mesh->Apply();
  drawer->uvSet = UV::UV1;
  SetUpPainting();
  // The brush sits on the quad's right edge, which is u 0.5 in the second set, the border between
  // texels 127 and 128.
  Dab(1, 0.5f);
  EXPECT_THAT(PaintAt(127.5f / 256, 0.25f), LooksLike(kRed));
  // Texel 128 is already outside the island but takes the colour of its neighbour; 129 is one too
  // far, although the brush would reach it by distance.
  EXPECT_THAT(PaintAt(128.5f / 256, 0.25f), LooksLike(kRed));
  EXPECT_THAT(PaintAt(129.5f / 256, 0.25f), LooksLike(kWhite));
}

TEST_F(ModelDrawerTest, PaintsEveryFrameOnlyBetweenStartAndStopOfOneSurface) {
  SetUpPainting();
  drawer->StartDrawing();
  // A second start must not add a second command buffer.
  drawer->StartDrawing();
  ASSERT_EQ(camera->CommandBuffers().size(), 1u);
  EXPECT_EQ(camera->CommandBuffers()[0]->name, "TexturePainting: Quad.0");
  MoveBrush(0.2f, 0.2f);
  Step();
  EXPECT_THAT(PaintAt(0.2f, 0.2f), LooksLike(kRed));

  SetUpPainting();
  // A new set-up while drawing keeps the state but removes the old surface's buffer. Nothing is
  // attached again until StartDrawing is called, and the number in the name then goes up.
  EXPECT_EQ(drawer->State(), DrawerState::Drawing);
  EXPECT_TRUE(camera->CommandBuffers().empty());
  drawer->StartDrawing();
  EXPECT_EQ(camera->CommandBuffers().at(0)->name, "TexturePainting: Quad.1");
  drawer->StopDrawing();
  EXPECT_EQ(drawer->State(), DrawerState::Ready);
  MoveBrush(0.8f, 0.8f);
  Step();
  EXPECT_THAT(PaintAt(0.8f, 0.8f), LooksLike(kWhite));

  drawer->StartDrawing();
  canvas->DestroyImmediate();
  // The camera outlives the canvas, so a canvas destroyed while drawing has to take its buffer off
  // the camera.
  EXPECT_TRUE(camera->CommandBuffers().empty());
}

TEST_F(ModelDrawerTest, ReplacedSurfaceIsFreedAndADisposedDrawerWaitsForANewSetUp) {
  SetUpPainting();
  // A weak pointer does not keep the texture alive, so it expires only when the drawer and the
  // material have both let go.
  const std::weak_ptr<Texture> first = material->MainTexture();
  SetUpPainting();
  EXPECT_TRUE(first.expired());

  drawer->Dispose();
  drawer->Dispose();
  // After Dispose a dab neither throws nor paints: the state still reads Ready and the texture
  // stays clear until the next set-up.
  Dab(0.5f, 0.5f);
  EXPECT_EQ(drawer->State(), DrawerState::Ready);
  EXPECT_EQ(PaintAt(0.5f, 0.5f), kClear);
  SetUpPainting();
  Dab(0.5f, 0.5f);
  EXPECT_THAT(PaintAt(0.5f, 0.5f), LooksLike(kRed));
}

TEST_F(ModelDrawerTest, RayFlipsItsFalloffEachTimeItIsApplied) {
  RayDrawerParameters ray;
  ray.Falloff = 0.25f;
  for (float passed : {0.75f, 0.25f}) {
    ray.Apply(*material);
    // Apply changes the parameters themselves: 0.25 is passed as 1 - 0.25 = 0.75, and the next
    // call turns that back to 0.25.
    EXPECT_EQ(material->GetVector("_RayDir").w, passed);
  }
  EXPECT_FALSE(material->HasProperty("_BrushPos"));
}

TEST_F(ModelDrawerTest, HolesLandOnAScaledTurnedFigureAsItIsPosedAndStay) {
  Node* figure = Spawn(R"({"model": "figure", "position": [0, -1.2, 2.5], "rotation": [0, 150, 0], "scale": 1.5})");
  auto& body = *figure->Find("Body")->Get<SkinnedMeshRenderer>();
  Node* node = body.GetNode();
  drawer->textureName = "_HoleTex";
  // Black paint takes the red away, so a low red value in the picture marks a hole.
  drawer->SetBrushColor(kBlack);
  const auto bore = [&](const char* bone) {
    RayDrawerParameters ray;
    // The camera is at the origin, so a bone's normalized position is the direction of view to it.
    // The hole thus faces the camera, where redAt looks for it.
    ray.Direction = Normalized(figure->Find(bone)->Position());
    ray.Position = figure->Find(bone)->Position() - ray.Direction * 0.3f;
    ray.Distance = 0.2f;
    ray.Falloff = 0.5f;
    // The set-up is repeated for each hole, so the second has to start from the texture that the
    // first one left.
    drawer->PaintSetup(node, body, *body.OwnMaterial());
    // The matrix carries position and rotation with a scale of 1, although the figure is scaled by
    // 1.5.
    drawer->UpdateParameters(Trs(node->Position(), node->Rotation(), Vec3(1)), ray);
    drawer->DrawImmediately();
  };
  const auto redAt = [&](const char* bone) {
    const Vec3 place = camera->WorldToViewportPoint(figure->Find(bone)->Position());
    return PixelAt(Shot(), place.x, place.y).r;
  };

  bore("Spine");
  // Moves the figure between the two holes: the second must land on the new pose, and the first
  // must move along with the body.
  figure->Find("Hips")->SetPosition(figure->Find("Hips")->Position() + Vec3(0.5f, 0, 0));
  bore("RightShin");
  EXPECT_LT(redAt("Spine"), 0.1f);
  EXPECT_LT(redAt("RightShin"), 0.1f);
  // The shin that was not bored shows that the dark spots are holes and not the figure's own
  // shade.
  EXPECT_GT(redAt("LeftShin"), 0.4f);
}

}  // namespace
}  // namespace painter
