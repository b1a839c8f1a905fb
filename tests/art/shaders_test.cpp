/*
 * Draws small scenes and compares single pixels, placed by fractions of the picture's width and
 * height, with the colours an effect should give. Scenes are spawned from JSON text, and a picture
 * is taken anew for each pixel. The tests of the Colourway and the mixer need no picture and read
 * colours and vectors from the components instead.
 */
#include "art/art_test.h"
#include "art/shaders/color_mixer.h"
#include "art/shaders/vignette_renderer.h"
#include "engine/render/mesh_renderer.h"

namespace art {
namespace {

using engine::Color;
using testing_support::LooksLike;
using testing_support::PixelAt;

// The red quad, 5 units ahead of the origin, fills the view, so a red pixel means that no effect
// touched it. No camera is spawned here; a test that draws the quad adds its own.
class ArtShaders : public DrawnArtTest {
 protected:
  void SetUp() override {
    DrawnArtTest::SetUp();
    Spawn(R"({"position": [0, 0, 5], "scale": 20,
              "components": {"MeshRenderer": {"mesh": "quad", "material": "glow", "color": "#FF0000"}}})");
  }
};

TEST_F(ArtShaders, ObeyTheLightSettings) {
  Spawn(R"({"components": {"Camera": {}}})");
  // At distance 5 of a fog length of 10, red and blue mix half and half. The last row gives a
  // progress without useGrayscale, which must leave the red alone.
  const std::pair<std::string, Color> cases[] = {
      {R"("screenSpaceFog": true, "fogLength": 10, "fogTopColor": "#0000FF", "fogBottomColor": "#0000FF")",
       {0.5f, 0, 0.5f}},
      {R"("useGrayscale": true)", {0.3f, 0.3f, 0.3f}},
      {R"("lut": "ui/circle", "lutColors": 1, "lutIntensity": 0.5)", {1, 0.5f, 0.5f}},
      {R"("grayscaleProgress": 0.3)", engine::kRed},
  };
  for (const auto& [settings, expected] : cases) {
    Spawn(R"({"components": {"LightSettings": {)" + settings + "}}}");
    EXPECT_THAT(PixelAt(Shot(), 0.5f, 0.5f), LooksLike(expected)) << settings;
  }
}

TEST_F(ArtTest, ColourwayPaintsTheNodesItNamesEvenIfTheyAreOff) {
  const engine::Node* wall = Spawn(R"({"name": "Wall", "active": false, "components": {"MeshRenderer": {}}})");
  const engine::Node* lamp = Spawn(R"({"name": "Lamp", "components": {"MeshRenderer": {"color": "#FF0000"}}})");
  // The lamp is not among the coats, so it has to keep its red.
  Spawn(R"({"components": {"Colourway": {"coats": {"Wall": "#0000FF"}}}})");
  EXPECT_THAT(wall->Get<engine::MeshRenderer>()->color, LooksLike(engine::kBlue));
  EXPECT_THAT(lamp->Get<engine::MeshRenderer>()->color, LooksLike(engine::kRed));
}

TEST_F(ArtShaders, VignetteTintsOnlyTheEdgeUntilItIsTransparent) {
  engine::Node* camera = Spawn(
      R"({"components": {"Camera": {}, "VignetteRenderer": {"shader": "art/vignette", "tint": "#00FF00", "width": 0.5}}})");
  EXPECT_THAT(PixelAt(Shot(), 0.5f, 0.5f), LooksLike(engine::kRed));
  EXPECT_THAT(PixelAt(Shot(), 0, 0.5f), LooksLike(engine::kGreen, 0.1f));
  // Transparency 0 hides the tint, so the edge shows the quad again.
  camera->Get<VignetteRenderer>()->SetTransparency(0);
  EXPECT_THAT(PixelAt(Shot(), 0, 0.5f), LooksLike(engine::kRed));
}

TEST_F(ArtShaders, GradientRunsAlongItsDirection) {
  Spawn(R"({"components": {"Canvas": {}}, "children": [
    {"components": {"UIGradient": {"gradient": [[0, "#00FF00"], [1, "#0000FF"]], "direction": 1.5708}}}]})");
  // The samples lie at opposite edges of the width, where the gradient's keys at 0 and 1 apply.
  Step();
  EXPECT_THAT(PixelAt(Shot(), 0, 0.9f), LooksLike(engine::kGreen));
  EXPECT_THAT(PixelAt(Shot(), 0.99f, 0.1f), LooksLike(engine::kBlue));
}

TEST_F(ArtShaders, MixerUsesOnlyTheColoursInItsCount) {
  engine::Node* node =
      Spawn(R"({"components": {"MeshRenderer": {"material": {"shader": "art/color_mixer"}}, "ColorMixer": {}}})");
  auto* mixer = node->Get<ColorMixer>();
  mixer->SetColors(engine::kRed, engine::kGreen, engine::kBlue, engine::kWhite);
  // The count is brought into 1 to 4, and ratios beyond it are sent as 1. With 9 all four colours
  // are folded in by halves: red and green give {0.5, 0.5, 0}, blue makes that {0.25, 0.25, 0.5},
  // and white {0.625, 0.625, 0.75}.
  const std::tuple<int, engine::Vec4, Color> cases[] = {
      {-3, {1, 1, 1, 1}, engine::kRed},
      {2, {0.3f, 1, 1, 1}, {0.5f, 0.5f, 0}},
      {9, {0.3f, 0.7f, 0.2f, 0.9f}, {0.625f, 0.625f, 0.75f}},
  };
  for (const auto& [count, sent, mixed] : cases) {
    mixer->SetVisualColorRatio(count, {0.3f, 0.7f, 0.2f, 0.9f});
    EXPECT_EQ(node->Get<engine::MeshRenderer>()->SharedMaterial()->GetVector(ColorMixer::ColorRatioID), sent);
    EXPECT_THAT(mixer->MixFinalColorFromRatio(engine::Vec3(0.5f)), LooksLike(mixed));
  }
}

}  // namespace
}  // namespace art
