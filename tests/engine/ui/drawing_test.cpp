/*
 * Draws small interfaces described in JSON and judges them by the pixels of the resulting bitmap,
 * or by the counts of draw calls and texture uploads. The fixture keeps one canvas at a time:
 * drawing a new one destroys the last, steps a frame and takes a picture. Tests may then change
 * the canvas and take another picture. Most pictures are reduced to four sampled quarters, which
 * leaves edges and smoothing out of the comparison.
 */
#include "engine/assets/assets.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_test.h"
#include "support/graphics_test.h"

namespace engine {
namespace {

using testing_support::LooksLike;
using testing_support::PixelAt;

class UiDrawingTest : public testing_support::GraphicsTest {
 protected:
  /// Draws these nodes, and nothing else, over black.
  Bitmap Draw(const std::string& children) {
    // Destroys at once, so the old canvas cannot show up in the next picture.
    if (canvas) canvas->DestroyImmediate();
    // The nodes are pasted into a JSON array, so several of them must be separated by commas, with
    // none at either end.
    canvas = Spawn(R"({"components": {"Canvas": {}}, "children": [)" + children + "]}");
    Step();
    return Shot();
  }

  /// The bright quarters of the screen, clockwise from the top right, such as "1100".
  static std::string LitQuarters(const Bitmap& picture) {
    std::string lit;
    for (Vec2 at : {Vec2(0.7f, 0.7f), Vec2(0.7f, 0.3f), Vec2(0.3f, 0.3f), Vec2(0.3f, 0.7f)}) {
      // Looks at red alone: white and red count as lit, black and blue as dark.
      lit += PixelAt(picture, at.x, at.y).r > 0.5f ? '1' : '0';
    }
    return lit;
  }

  Node* canvas = nullptr;
};

TEST_F(UiDrawingTest, FillsShowTheRightPart) {
  const std::pair<std::string, std::string> cases[] = {
      {R"("fillAmount": 0)", "0000"},
      {R"("fillAmount": 0.5)", "0011"},
      {R"("fillAmount": 0.5, "fillMethod": "Vertical", "fillReversed": true)", "1001"},
      {R"("fillAmount": 0.25, "fillMethod": "Radial")", "1000"},
      {R"("fillAmount": 0.75, "fillMethod": "Radial", "fillOrigin": 90)", "0111"},
      {R"("fillAmount": 0.75, "fillMethod": "Radial", "fillReversed": true)", "0111"},
  };
  // Read the digits as top right, bottom right, bottom left, top left. Half a horizontal fill
  // lights the left side, "0011". A radial fill runs clockwise from the top, so a quarter lights
  // "1000"; with its origin at 90 it starts at the right, and three quarters light "0111".
  // Reversed from the top, it reaches the same three the other way round.
  for (const auto& [fields, lit] : cases) {
    EXPECT_EQ(LitQuarters(Draw(R"({"components": {"Image": {"sprite": "ui/panel", )" + fields + "}}}")), lit) << fields;
  }
}

TEST_F(UiDrawingTest, MasksCutByRectangleFillAndAlpha) {
  const struct {
    std::string mask, lit;
    Color corner;
  } cases[] = {
      {R"("RectMask": {}, "RectTransform": {"anchor": [0, 0, 0.5, 0.5]})", "0010", kRed},
      {R"("Mask": {}, "Image": {"sprite": "ui/circle", "fillAmount": 0.5})", "0011", kBlack},
      {R"("Mask": {"inverted": true}, "Image": {"sprite": "ui/circle"})", "0000", kRed},
      {R"("Mask": {"inverted": true}, "Image": {}, "RectTransform": {"anchor": [0.5, 0.5, 1, 1]})", "0111", kRed},
  };
  for (const auto& [mask, lit, corner] : cases) {
    SCOPED_TRACE(mask);
    // The red child is larger than the screen, so whatever stays dark was cut by the mask.
    const Bitmap picture = Draw(R"({"components": {)" + mask + R"(}, "children": [
        {"components": {"RectTransform": {"size": 500}, "Image": {"color": "#FF0000"}}}]})");
    EXPECT_EQ(LitQuarters(picture), lit);
    // Tells the circle from its rectangle: the sampled quarters lie inside the circle, but this
    // corner lies outside it. The plain mask therefore leaves it black, and the inverted one
    // leaves it red.
    EXPECT_THAT(picture.GetPixel(2, 2), LooksLike(corner));
  }
}

TEST_F(UiDrawingTest, SortingOrderBeatsTheHierarchyAndGroupsMultiply) {
  // The red image comes earlier in the hierarchy but has the higher sorting order, so it is
  // blended over the blue one. Its opacity is 0.5 * 0.5 = 0.25, which leaves 0.75 of the blue.
  const Bitmap picture = Draw(R"(
      {"components": {"CanvasGroup": {"alpha": 0.5}}, "children": [
        {"components": {"Canvas": {"sortingOrder": 1}, "CanvasGroup": {"alpha": 0.5}, "Image": {"color": "#FF0000"}}}]},
      {"components": {"Image": {"color": "#0000FF"}}})");
  EXPECT_THAT(PixelAt(picture, 0.5f, 0.5f), LooksLike({0.25f, 0, 0.75f}));
}

TEST_F(UiDrawingTest, LettersAddedLaterAppearInsideTheirOutline) {
  Draw(R"({"components": {"Text": {"fontSize": 48, "outline": 0.1, "outlineColor": "#FF0000", "text": "o"}}})");
  // Neither character was in the text drawn first, so their shapes have to be added to a canvas
  // that has already been shown. Both are upright strokes, so the same three pixels serve both:
  // stroke, outline and background.
  for (const char* upright : {"|", "丨"}) {
    canvas->GetInChildren<Text>()->SetText(upright);
    const Bitmap picture = Shot();
    EXPECT_THAT(picture.GetPixel(32, 32), LooksLike(kWhite, 0.1f)) << upright;
    EXPECT_THAT(picture.GetPixel(37, 32), LooksLike(kRed, 0.1f)) << upright;
    EXPECT_THAT(picture.GetPixel(44, 32), LooksLike(kBlack)) << upright;
  }
}

TEST_F(UiDrawingTest, APressedButtonIsDrawnLower) {
  Draw(R"({"components": {"Image": {}, "Button": {}}})");
  Global<Input>().QueueTouch(TouchPhase::Began, {32, 32});
  Step();
  // Near the top the button has moved away and uncovers the black background, while the bottom row
  // is still covered.
  EXPECT_THAT(Shot().GetPixel(32, 58), LooksLike(kBlack));
  EXPECT_THAT(Shot().GetPixel(32, 1), LooksLike(kWhite));
}

TEST_F(UiDrawingTest, ACamerasCanvasLetsModelsComeBetweenAndAWorldCanvasHidesBehindThem) {
  for (const std::string mode : {"Camera", "World"}) {
    // The camera sees 16 units from top to bottom. The box spans 0 to 8 in x and y, exactly the
    // top right quarter, and stands nearer to the camera than the canvas. The radial fill alone
    // would give "1110"; the blue box hides the first quarter, which leaves "0110".
    Node* scene = Spawn(R"({"children": [
        {"name": "Eye", "position": [0, 0, -50], "components": {"Camera": {"orthographic": true, "orthographicSize": 8}}},
        {"position": [4, 4, -10], "scale": 8, "components": {"MeshRenderer": {"mesh": "box",
          "material": {"shader": "unlit", "properties": {"_Color": "#0000FF"}}}}},
        {"components": {"Canvas": {"camera": "Eye", "mode": ")" +
                        mode + R"("}, "RectTransform": {"size": 16}},
         "children": [{"components": {"Image": {"fillAmount": 0.75, "fillMethod": "Radial"}}}]}]})");
    Step();
    EXPECT_EQ(LitQuarters(Shot()), "0110") << mode;
    // Without this, the scene of the first mode would still be there when the second is drawn.
    scene->DestroyImmediate();
  }
}

TEST_F(UiDrawingTest, RawImagesAndOwnMaterialsShowTheirOwnTexture) {
  Bitmap halves(2, 1, kClear);
  // The left pixel is white and the right one clear, so an unshifted picture lights the left
  // quarters.
  halves.SetPixel(0, 0, kWhite);
  const auto texture = std::make_shared<Texture>(halves);
  Draw(R"({"components": {"RawImage": {}}})");
  canvas->GetInChildren<RawImage>()->texture = texture;
  EXPECT_EQ(LitQuarters(Shot()), "0011");

  Draw(R"({"components": {"Image": {}}})");
  canvas->GetInChildren<Image>()->sprite = std::make_shared<Sprite>(texture);
  // Two whole turns change nothing on a repeating texture, and the remaining half swaps the sides,
  // which brings white to the right. The shift works only if the sprite's texture repeats on its
  // own and is not a part of a shared one.
  canvas->GetInChildren<Image>()->OwnMaterial().SetTextureOffset(kMainTexture, {2.5f, 0});
  EXPECT_EQ(LitQuarters(Shot()), "1100");
}

TEST_F(UiDrawingTest, AHiddenPictureShowsWithoutWaitingForItsTexture) {
  Draw(R"({"components": {"Image": {"sprite": "ui/panel"}}},
          {"name": "Later", "active": false, "components": {"Image": {"sprite": "ui/pill", "color": "#FF0000"}}})");
  // The node was inactive in the first picture, so an upload caused by showing it would fall into
  // the frames counted below.
  canvas->Find("Later")->SetActive(true);
  Step();
  const Bitmap picture = Shot();
  EXPECT_EQ(Global<Graphics>().Stats().uploads, 0) << "what was loaded was packed and sent with the frame after";
  EXPECT_GT(PixelAt(picture, 0.5f, 0.5f).r, 0.5f);

  // A sprite made in code has its own texture, which goes to the device when first drawn.
  canvas->GetInChildren<Image>()->sprite = std::make_shared<Sprite>(std::make_shared<Texture>(Bitmap(2, 2, kWhite)));
  Shot();
  EXPECT_EQ(Global<Graphics>().Stats().uploads, 1);
}

TEST_F(UiDrawingTest, EveryPictureOfTheInterfaceFitsOneTextureAndSoOneDrawCall) {
  std::string images;
  for (const std::string& key : Assets::Keys("textures")) {
    if (!key.starts_with("ui/") || key.ends_with("borders")) continue;
    // Adds the comma from the second image on, since JSON allows none before the first.
    images += std::string(images.empty() ? "" : ",") +
              R"({"components": {"RectTransform": {"size": 4}, "Image": {"sprite": ")" + key + R"("}}})";
  }
  Draw(images);
  EXPECT_EQ(Global<Graphics>().Stats().drawCalls, 1);
}

TEST_F(UiDrawingTest, AllButTheLargestGraphicsShareOneDrawCall) {
  Draw(R"({"template": "ui/kit/dimmer"}, {"template": "ui/kit/dialog"}, {"template": "ui/kit/counter"},
          {"components": {"RectMask": {}}, "children": [{"template": "ui/kit/button_video"}, {"template": "ui/kit/bar"}]})");
  // Five templates, two of them beneath a RectMask, take three calls together. The number depends
  // on what those templates contain, so a change to one of them can move it.
  EXPECT_EQ(Global<Graphics>().Stats().drawCalls, 3);
}

}  // namespace
}  // namespace engine
