/*
 * Builds interfaces from JSON on a canvas of 400 x 800 and compares the resulting corners and
 * sizes with numbers worked out by hand. Positions count from the bottom left, with y upwards. The
 * cases go from single anchored rectangles through the screen scaler and nested layout groups to
 * wrapped text, translated labels and tweens of layout fields. After a change, a test steps a
 * frame or forces a rebuild where the layout has to be worked out again.
 */
#include "engine/ui/layout.h"

#include "engine/platform/localization.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_test.h"
#include "engine/ui/ui_tweens.h"

namespace engine {
namespace {

using UiLayoutTest = UiTest;

TEST_F(UiLayoutTest, AnchorsAndMarginsPlaceRectangles) {
  const struct {
    std::string fields;
    Vec2 corner, size;
  } cases[] = {
      {R"("size": [100, 50])", {150, 375}, {100, 50}},
      {R"("anchor": "top-left", "position": [60, -40], "size": [100, 50])", {10, 735}, {100, 50}},
      {R"("anchor": "bottom-right", "pivot": "bottom-right", "size": 80)", {320, 0}, {80, 80}},
      {R"("anchor": "stretch", "pivot": [0, 1], "margin": [1, 2, 3, 4])", {1, 2}, {396, 794}},
      {R"("anchor": "top-stretch", "margin": 20, "position": [0, -50], "size": [0, 100])", {20, 700}, {360, 100}},
      {R"("anchor": [0.25, 0, 0.5, 0.5])", {100, 0}, {100, 400}},
  };
  // Unless told otherwise a rectangle is centred: (400 - 100) / 2 = 150 and (800 - 50) / 2 = 375.
  // Margins run left, bottom, right, top, so [1, 2, 3, 4] leaves 396 x 794 from (1, 2). With
  // "top-stretch" the margin narrows the width to 360, while the height stays 100, centred at 800
  // - 50, which puts the lower edge at 700.
  for (const auto& [fields, corner, size] : cases) {
    SCOPED_TRACE(fields);
    // The parent has no rectangle of its own, so the anchors must be measured against the canvas
    // above it.
    Show(R"({"name": "Plain", "children": [{"name": "A", "components": {"RectTransform": {)" + fields + "}}}]}");
    EXPECT_THAT(BottomLeft("A"), IsAt(corner.x, corner.y));
    EXPECT_THAT(The("A").Size(), IsAt(size.x, size.y));
  }
}

TEST_F(UiLayoutTest, TheScalerKeepsTheReferenceOnAnyScreenAndCornersFollow) {
  Show(R"({"name": "A", "components": {"RectTransform": {"anchor": "top-right", "pivot": "top-right", "size": 200}}})",
       R"("Canvas": {}, "CanvasScaler": {})");
  for (Vec2i screen : {Vec2i(540, 1260), Vec2i(720, 960)}) {
    Global<Screen>().Resize(screen);
    Step();
    // The 200 units take up 100 pixels on both screens, so the scale is 0.5 each time although
    // width and height both differ.
    EXPECT_THAT(BottomLeft("A"), IsAt(screen.x - 100, screen.y - 100));
  }
}

TEST_F(UiLayoutTest, MovingCopyingAndReparentingTheNodeAgreeWithTheAnchors) {
  Show(R"({"name": "A", "components": {"RectTransform": {"anchor": "top", "position": [0, -100], "size": 20}}},
          {"name": "B", "components": {"RectTransform": {"anchor": "bottom", "size": 100}}})");
  Node& node = *canvas->Find("A");
  node.SetPosition({210, 650, 0});
  Step();
  // The anchor is the middle of the top edge, (200, 800), so the node at (210, 650) lies 10 to the
  // right of it and 150 below.
  EXPECT_THAT(The("A").AnchoredPosition(), IsAt(10, -150));
  // The copy keeps its offset of (10, -150) but measures it from the top of B. B is 100 high and
  // centred on the bottom edge, so its top is at 50, and 50 - 150 = -100.
  EXPECT_THAT(Instantiate(node, canvas->Find("B"))->Position(), IsAt(210, -100));
  // Keeping the world pose is the opposite case: the node stays where it is, and the offset has to
  // change.
  node.SetParent(canvas->Find("B"), Keep::WorldPose);
  Step();
  EXPECT_THAT(node.Position(), IsAt(210, 650));
}

TEST_F(UiLayoutTest, GroupsSkipWhatIsOffOrIgnoredAndFitFromTheInsideOut) {
  Show(R"({"name": "Column",
    "components": {"RectTransform": {"anchor": "bottom-left", "pivot": "bottom-left"}, "ContentSizeFitter": {},
                   "VerticalLayoutGroup": {"spacing": 10, "padding": 5, "align": "left"}},
    "children": [
      {"name": "Back", "components": {"RectTransform": {"anchor": "stretch"}, "LayoutElement": {"ignoreLayout": true}}},
      {"name": "Row", "components": {"RectTransform": {}, "HorizontalLayoutGroup": {"spacing": 4}, "ContentSizeFitter": {}},
       "children": [{"name": "A", "components": {"RectTransform": {"size": [30, 20]}}},
                    {"name": "Off", "active": false, "components": {"RectTransform": {"size": 500}}},
                    {"name": "B", "components": {"RectTransform": {"size": [50, 40], "pivot": [1, 0]}}}]},
      {"name": "C", "components": {"RectTransform": {"size": 20}}}]})");
  // The row is 30 + 4 + 50 = 84 wide and 40 high; the inactive 500 does not count. The column adds
  // padding of 5 on each side and C below a gap of 10: 94 wide and 5 + 40 + 10 + 20 + 5 = 80 high.
  // The row must be fitted before the column, or the column would use an old width.
  EXPECT_THAT(The("Back").Size(), IsAt(94, 80));
  EXPECT_THAT(BottomLeft("C"), IsAt(5, 5));
  // The row starts at y 35 and is 40 high, so A with its 20 is centred at 45 to 65. B starts at 5
  // + 30 + 4 = 39 whatever its pivot is.
  EXPECT_THAT(BottomLeft("A"), IsAt(5, 45));
  EXPECT_THAT(BottomLeft("B"), IsAt(39, 35));

  The("A").SetSize({130, 20});
  // Works the layout out without a frame passing: A has grown by 100, and so has the column, from
  // 94 to 194.
  ForceRebuildLayout(*canvas->Find("Column"));
  EXPECT_THAT(The("Back").Size(), IsAt(194, 80));
}

TEST_F(UiLayoutTest, FlexibleItemsShareWhatIsLeftAndGridsFillRows) {
  Show(R"({"components": {"HorizontalLayoutGroup": {"expand": true}}, "children": [
      {"components": {"RectTransform": {"size": 100}}},
      {"components": {"RectTransform": {}, "LayoutElement": {"flexible": 1}}},
      {"name": "Wide", "components": {"RectTransform": {}, "LayoutElement": {"flexible": 2}}}]},
    {"components": {"GridLayoutGroup": {"cellSize": 150, "spacing": 10, "align": "top-left"}}, "children": [
      {"components": {"RectTransform": {}}}, {"components": {"RectTransform": {}}},
      {"name": "Third", "components": {"RectTransform": {}}}]})");
  // The fixed item takes 100 of 400, and the other 300 are shared 1 to 2, so the last item gets
  // 200 and starts at 200.
  EXPECT_THAT(BottomLeft("Wide"), IsAt(200, 0));
  EXPECT_THAT(The("Wide").Size(), IsAt(200, 800));
  // Two cells and a gap need 310 and fit, three would need 470. The third therefore opens a second
  // row, whose lower edge is at 800 - 150 - 10 - 150 = 490.
  EXPECT_THAT(BottomLeft("Third"), IsAt(0, 490));
}

TEST_F(UiLayoutTest, TextWrapsBetweenWordsAndChineseCharactersButNotBeforePunctuation) {
  Show(R"({"name": "T", "components": {"Text": {"fontSize": 20, "wrap": true, "weight": 0, "lineSpacing": 1}}})");
  const std::pair<std::string, int> linesOf[] = {
      {"", 0},       {"a b", 1},      {"a\nb", 2},         {"wide wide wide", 3}, {"unbreakable", 1},
      {"一二三", 1}, {"一二三四", 2}, {"一二三。四五", 3}, {"bad\xE4\xB8", 1},
  };
  for (const auto& [text, lines] : linesOf) {
    The<Text>("T").SetText(text);
    // A line is 20 high, and 65 holds three Chinese characters of 20 but not four. The full stop
    // may not begin a line, so it pulls the character before it down: two, then three, then one
    // make three lines. A long word without a break stays on one line, and a character cut off in
    // the middle of its bytes must not add one.
    EXPECT_EQ(The<Text>("T").PreferredSize(65).y, 20 * lines) << text;
  }
}

TEST_F(UiLayoutTest, AButtonsLabelFollowsTheLanguageAndShrinksOnlyWhenItMust) {
  WriteContent("terms/test.json",
               R"({"go": {"English": "Go on to the long awaited level {0}", "Chinese S": "第{0}关"}})");
  Global<Localization>().Refresh();
  Show(R"({"name": "Go", "template": "ui/kit/button"})");
  Text& label = The<Text>("Label");
  label.SetTerm("go", {"7"});
  Step();
  // The long English sentence does not fit at full size, while the short Chinese one below does
  // and must get its full size back.
  EXPECT_LT(label.ShownFontSize(), label.fontSize);
  EXPECT_GT(BottomLeft("Icon").x, BottomLeft("Go").x);

  Global<Localization>().SetLanguage("Chinese S");
  Step();
  EXPECT_EQ(label.GetText(), "第7关");
  EXPECT_EQ(label.ShownFontSize(), label.fontSize);
  label.SetArguments({"8"});
  EXPECT_EQ(label.GetText(), "第8关");
}

TEST_F(UiLayoutTest, TweensChangeOnlyTheirFieldAndEndWithTheirTarget) {
  Show(R"({"name": "A", "components": {"RectTransform": {"position": [5, 0]}, "Image": {"color": "#FF0000"}}})");
  // Axis 1 is y, so x has to keep its 5; in the same way the fade may change the alpha but not the
  // red.
  tween::MoveAnchoredAxis(canvas, &The("A"), 1, 300, 0.1f);
  tween::Fade(canvas, &The<Image>("A"), 0.5f, 0.1f);
  const Tween slow = tween::Resize(canvas, &The("A"), Vec2(100), 10);
  StepSeconds(0.2f);
  EXPECT_THAT(The("A").AnchoredPosition(), IsAt(5, 300));
  EXPECT_EQ(The<Image>("A").color, kRed.WithAlpha(0.5f));
  canvas->Find("A")->Destroy();
  Step(2);
  // The canvas owns this tween and is still alive, and ten seconds have not passed, so it can have
  // ended only through the loss of its target.
  EXPECT_FALSE(slow.IsActive());
}

}  // namespace
}  // namespace engine
