/*
 * Checks the painter's tools in small scenes, mostly by the colours in a picture of the screen.
 * The cameras are orthographic and sized to the painted surface, so a fraction of the screen can
 * be worked out from a position in the world. The brush and ray samples share one canvas and
 * differ in the handler component added to it; the stamp, gradient and parameter tests build their
 * own nodes.
 */
#include "engine/assets/assets.h"
#include "engine/core/global.h"
#include "engine/platform/input.h"
#include "engine/render/graphics.h"
#include "painter/painter_types.h"
#include "painter/tools/texture_generator.h"
#include "painter/tools/texture_renderer_test.h"
#include "support/graphics_test.h"

namespace painter {
namespace {

using testing_support::LooksLike;
using testing_support::PixelAt;

class PainterTools : public testing_support::GraphicsTest {
 protected:
  void RegisterTypes(engine::Registry& registry) override { RegisterPainterTypes(registry); }

  /// A white quad that fills the view of a camera at the origin, with one of the samples on it.
  void SpawnCanvas(const std::string& sample) {
    // A size of 0.5 makes the view 1 high, just the quad's height. The Ray node at (0.25, 0.25)
    // therefore appears at 0.75, 0.75 on the screen, slightly in front of the quad.
    Spawn(R"({"name": "Eye", "components": {"Camera": {"orthographic": true, "orthographicSize": 0.5}}, "children": [
      {"name": "Ray", "position": [0.25, 0.25, 0.95], "scale": 0.2},
      {"template": "gallery/drawer", "position": [0, 0, 1], "components": {
        "MeshRenderer": {"mesh": "quad", "material": "glow"}, "BoxCollider": {"size": [1, 1, 0.01]},
        "ModelDrawer": {"brushColor": "#FF0000"}, )" +
          sample + "}}]}");
  }
};

TEST_F(PainterTools, StampsLandWhereTheyWerePutOnTheGroundAndPileUp) {
  // Looks straight down on a square of 4 by 4 around (10, 20), the same area that the rect [8, 18,
  // 4, 4] covers.
  Spawn(
      R"({"position": [10, 5, 20], "rotation": [90, 0, 0], "components": {"Camera": {"orthographic": true, "orthographicSize": 2}}})");
  // The ground is larger than the stamped area and turned by 40 degrees, so the stamps come out
  // right only if they are placed by world position.
  auto* ground = Spawn(R"({"position": [10, 0, 20], "rotation": [90, 40, 0], "scale": 8, "components": {
    "MeshRenderer": {"mesh": "quad", "material": "glow"},
    "TextureRendererTest": {"rendererProps": {"BlitTexture": "painter/stamp"}, "resolution": 64, "backgroundColor": "#0000FF",
      "rect": [8, 18, 4, 4], "tex": "ui/circle", "color": "#FF0000", "pos": [11, 19], "scale": 1, "renderer": "."}}})")
                     ->Get<TextureRendererTest>();
  ground->Render();
  ground->pos = {9, 21};
  // The second stamp must not wipe out the first.
  ground->Render();
  // The first stamp at (11, 19) is (11 - 8) / 4 = 0.75 across and (19 - 18) / 4 = 0.25 up. The
  // second at (9, 21) gives 0.25 and 0.75.
  EXPECT_THAT(PixelAt(Shot(), 0.75f, 0.25f), LooksLike(engine::kRed));
  EXPECT_THAT(PixelAt(Shot(), 0.25f, 0.75f), LooksLike(engine::kRed));
  EXPECT_THAT(PixelAt(Shot(), 0.75f, 0.75f), LooksLike(engine::kBlue));
}

TEST_F(PainterTools, GeneratorFadesInEachDirection) {
  // The values follow from the texel index in a width of 4: LeftToRight is 1 - x / 4, RightToLeft
  // is (x + 1) / 4, and CenterToEdge is 1 - |x - 2| / 2, so its peak is at x 2 and the row is not
  // symmetric.
  const std::pair<std::string, std::array<float, 4>> cases[] = {{"LeftToRight", {1, 0.75f, 0.5f, 0.25f}},
                                                                {"RightToLeft", {0.25f, 0.5f, 0.75f, 1}},
                                                                {"CenterToEdge", {0, 0.5f, 1, 0.5f}},
                                                                {"EdgeToCenter", {1, 0.5f, 0, 0.5f}}};
  for (const auto& [direction, row] : cases) {
    const auto texture = Spawn(R"({"components": {"TextureGenerator": {"textureSize": 4, "litColor": "#FFFFFF",
      "colorMode": "Gradient", "gradientDirection": ")" +
                               direction + "\"}}}")
                             ->Get<TextureGenerator>()
                             ->Generate();
    // The gradient is in the alpha channel.
    for (int x = 0; x < 4; ++x) EXPECT_NEAR(texture->Pixels().GetPixel(x, 2).a, row[x], 0.01f) << direction;
  }
}

TEST_F(PainterTools, BrushPaintsUnderTheFinger) {
  SpawnCanvas(R"("BrushHandler": {"modelDrawer": ".", "camera": "Eye", "paintableMesh": "."})");
  // A quarter of the screen size in each direction is the point 0.25, 0.25 that is checked below.
  engine::Global<engine::Input>().QueueTouch(engine::TouchPhase::Began, engine::Vec2(kScreenSize / 4));
  Step(2);
  EXPECT_THAT(PixelAt(Shot(), 0.25f, 0.25f), LooksLike(engine::kRed));
  EXPECT_THAT(PixelAt(Shot(), 0.75f, 0.75f), LooksLike(engine::kWhite));
}

TEST_F(PainterTools, RayPaintsOnlyWhileTheSpaceBarIsDown) {
  SpawnCanvas(R"("RayHandler": {"modelDrawer": ".", "camera": "Eye", "paintableMesh": ".", "ray": "Ray"})");
  // The released key has to come first, since paint stays on the canvas once it is there.
  for (const bool held : {false, true}) {
    engine::Global<engine::Input>().SetKeyHeld(' ', held);
    Step();
    EXPECT_THAT(PixelAt(Shot(), 0.75f, 0.75f), LooksLike(held ? engine::kRed : engine::kWhite));
  }
}

TEST_F(PainterTools, ParameterSwingsBackAndASwingOfNoTimeDoesNotHang) {
  for (const std::string time : {"1", "0"}) {
    engine::Node* node = Spawn(R"({"components": {"MeshRenderer": {"material": "lit"}, "AnimateMaterialParameter": {
      "renderer": ".", "parameterName": "_Swing", "from": 2, "to": 4, "curve": [[0, 0], [1, 1]], "time": )" +
                               time + "}}}");
    Step(5, 0.25f);
    // Five steps of 0.25 make 1.25 seconds. With a time of 1 the value has reached 4 and come back
    // by a quarter of the range: 4 - 0.5 = 3.5. With a time of 0 the value in the shared material
    // must stay at the 3.5 left by the first pass.
    EXPECT_FLOAT_EQ(engine::Assets::Load<engine::Material>("lit")->GetFloat("_Swing"), 3.5f);
    // Stops this node's swing, which would otherwise move the same shared material during the
    // second pass.
    node->SetActive(false);
  }
}

}  // namespace
}  // namespace painter
