/*
 * Tests the UI helpers that shorten money, animate widgets and place rectangles, rows of children
 * and 3D models. Apart from the money test, they boot the framework's project, spawn nodes from
 * inline JSON, run a helper and read the nodes back. Expected positions are worked out by hand and
 * compared through `IsNear`.
 */
#include "engine/platform/screen.h"
#include "engine/ui/canvas_group.h"
#include "framework/core/util/scene_object_tools.h"
#include "framework/ui/format/game_strings.h"
#include "framework/ui/panel_test.h"
#include "framework/ui/widgets/layout_helpers.h"
#include "framework/ui/widgets/transform_extension.h"
#include "framework/ui/widgets/ui_3d_object.h"
#include "framework/ui/widgets/ui_animated_widget.h"
#include "framework/ui/widgets/ui_curve_layout_group.h"

namespace framework {
namespace {

using engine::RectTransform;
using engine::Vec2;
using engine::Vec3;
using testing::ElementsAre;
using testing::IsEmpty;

MATCHER_P(IsNear, expected, "") {
  *result_listener << "it is " << engine::ToJson(arg);
  // Measures the whole vector, not each coordinate, and works for `Vec2` and `Vec3` alike.
  return glm::distance(arg, expected) < 0.02f;
}

struct StarsData : UIPanelData {};
class StarsWidget final : public UiAnimatedWidgetOf<StarsData> {};

class WidgetTest : public PanelTest {
 protected:
  void SetUp() override {
    PanelTest::SetUp();
    Boot();
    // Has to be registered before a test spawns a node that names it.
    Types().Add<StarsWidget>();
  }
};

TEST(GameStringsTest, ShortensMoney) {
  struct Case {
    int value;
    const char* cutOff;
    const char* rounded;
  };
  // Three digits are kept: 1999 gives "1.99 k" or "2.00 k", and 9995 rounds up to "10.0 k". The
  // suffix does not change with the rounding, so 999999 becomes "1000 k" and not "1.00 m". 2675 is
  // there because 2.675 as a double lies just below the half, and still has to round up to 2.68.
  for (const auto& [value, cutOff, rounded] : {
           Case{0, "0", "0"},
           Case{-5000, "-5000", "-5000"},
           Case{999, "999", "999"},
           Case{1000, "1.00 k", "1.00 k"},
           Case{1999, "1.99 k", "2.00 k"},
           Case{2675, "2.67 k", "2.68 k"},
           Case{9995, "9.99 k", "10.0 k"},
           Case{12345, "12.3 k", "12.3 k"},
           Case{123456, "123 k", "123 k"},
           Case{999999, "999 k", "1000 k"},
           Case{2500000, "2.50 m", "2.50 m"},
           Case{999999999, "0.99 bil", "1.00 bil"},
       }) {
    // The argument's type picks the overload: a double is cut off, an int is rounded.
    EXPECT_EQ(GameStrings::GetMoneyShortVariant(static_cast<double>(value), "0"), cutOff);
    EXPECT_EQ(GameStrings::GetMoneyShortVariant(value, "0"), rounded);
  }
  EXPECT_EQ(GameStrings::GetMoneyShortVariant(2.5e303, "0"), "2.50 cen");
  // Too large for the suffixes, so the text has none, and therefore no space.
  EXPECT_THAT(GameStrings::GetMoneyShortVariant(1e307, "0"), testing::Not(testing::HasSubstr(" ")));
}

TEST_F(WidgetTest, AWidgetAnimatesAndKeepsItsTypedRecordPastTheHide) {
  engine::Node* node = Spawn(
      R"({"template": "ui/animated_part", "components": {"StarsWidget": {"m_uiPanelAnimator": {"m_animator": "."}}}})");
  auto* widget = node->Get<StarsWidget>();
  // A reference, so the checks below read the current value.
  const float& alpha = node->Get<engine::CanvasGroup>()->alpha;
  const auto data = std::make_shared<StarsData>();
  Step();
  EXPECT_EQ(alpha, 0);

  widget->ShowWidget(data, false);
  Step(3);
  EXPECT_TRUE(widget->IsShowed().Value());
  // Three frames in, the widget already counts as shown while its alpha is still on the way from 0
  // to 1.
  EXPECT_THAT(alpha, testing::AllOf(testing::Gt(0), testing::Lt(1)));

  widget->HideWidget(true);
  Step();
  EXPECT_EQ(alpha, 0);
  EXPECT_EQ(widget->BaseData, nullptr);
  // The hide clears the base record but leaves the typed one. A record of another type is refused
  // with an exception.
  EXPECT_EQ(widget->Data, data);
  EXPECT_THROW(widget->ShowWidget(std::make_shared<UIPanelData>(), true), std::bad_cast);
}

TEST_F(WidgetTest, ChildrenAreCopiedAsNeededAndSpreadAlongACurve) {
  engine::Node* row = Spawn(R"({
    "components": {"RectTransform": {"size": [100, 40]}, "UICurveLayoutGroup": {"m_animationCurve": 0.25}},
    "children": [{"components": {"RectTransform": {"size": 10}}}]})");
  const auto layOut = [&](int count) {
    TransformExtension::SetChildrenCount(*row, count);
    row->Get<UICurveLayoutGroup>()->UpdateLayout();
    std::vector<Vec2> positions;
    for (const auto* item : TransformExtension::GetActiveChildren<RectTransform>(*row)) {
      positions.push_back(item->AnchoredPosition());
    }
    return positions;
  };
  // The row is 100 wide and 40 high, centred on 0. The children run from -50 to 48, which is 98 %
  // of the width, in steps of 49. The curve is 0.25 throughout, so y is (0.25 - 0.5) * 40 = -10.
  EXPECT_THAT(layOut(3), ElementsAre(IsNear(Vec2(-50, -10)), IsNear(Vec2(-1, -10)), IsNear(Vec2(48, -10))));
  // A single child goes to the middle instead of the start.
  EXPECT_THAT(layOut(1), ElementsAre(IsNear(Vec2(0, -10))));
  EXPECT_THAT(layOut(0), IsEmpty());
  // The original and the three copies made for the largest count so far. Children that are not
  // needed are switched off, not destroyed.
  EXPECT_EQ(row->ChildCount(), 4);
  for (int count = 2; count < 12; ++count) EXPECT_THAT(layOut(count).back(), IsNear(Vec2(48, -10))) << count;
}

TEST_F(WidgetTest, ANewPivotOrAnchorLeavesTheRectangleInPlace) {
  engine::Node* parent = Spawn(R"({"components": {"RectTransform": {"size": 800}},
    "children": [{"components": {"RectTransform": {"position": [30, 40], "size": [200, 100]}}}]})");
  auto* rect = parent->Child(0)->Get<RectTransform>();
  RectTransformExt::SetPivot(rect, {0, 0});
  // The rectangle is 200 by 100 around (30, 40), so its lower left corner is at (30 - 100, 40 -
  // 50) = (-70, -10). With the pivot in that corner, the node's position moves there.
  EXPECT_THAT(rect->GetNode()->LocalPosition(), IsNear(Vec3(-70, -10, 0)));
  RectTransformExt::SetAnchor(*rect, {1, 1, 0}, {1, 1, 0});
  rect->Place();
  EXPECT_THAT(rect->WorldCorners()[0], IsNear(Vec3(-70, -10, 0)));
}

TEST_F(WidgetTest, TheSafeAreaFollowsTheScreenOnTheChosenEdges) {
  engine::Node* canvas = Spawn(R"({"components": {"Canvas": {}, "CanvasScaler": {}}, "children": [
    {"template": "ui/safe_area"}, {"template": "ui/safe_area", "components": {"UIScreenSafeArea": {"m_BottomSide": false}}}]})");
  const auto* all = canvas->Child(0)->Get<RectTransform>();
  Step();
  EXPECT_THAT(all->OffsetMax(), IsNear(Vec2()));

  auto& screen = engine::Global<engine::Screen>();
  screen.Resize({1080, 2340});
  // Leaves 100 pixels free at the bottom and 2340 - 100 - 2160 = 80 at the top. The canvas has
  // 0.8205 units to a pixel, which gives 82.05 and 65.64.
  screen.safeArea = {{0, 100}, {1080, 2160}};
  StepSeconds(1);
  EXPECT_THAT(all->OffsetMin(), IsNear(Vec2(0, 82.05f)));
  EXPECT_THAT(all->OffsetMax(), IsNear(Vec2(0, -65.64f)));
  // With its bottom side switched off, the second area stays at the screen's edge.
  EXPECT_THAT(canvas->Child(1)->Get<RectTransform>()->OffsetMin(), IsNear(Vec2()));
}

TEST_F(WidgetTest, ASlotFitsOneModelIntoItsBox) {
  struct HalfSize : IItemView {
    float MultipleScale() const override { return 0.5f; }
    bool NeedOverrideRotation() const override { return false; }
    Vec3 OverrideRotation() const override { return {}; }
  };
  auto* slot = Spawn(R"({"position": [5, 0, 0], "scale": 2,
    "components": {"UI3DObject": {"m_BorderBounds": {"center": [0, 1, 0], "size": [4, 4, 4]}}}})")
                   ->Get<UI3DObject>();
  engine::Node* model = Spawn(R"({"children": [
    {"position": [3, 3, 0], "scale": [1, 2, 1], "components": {"MeshRenderer": {"mesh": "box"}}}]})");

  const engine::Ref<engine::Node> copy = slot->Setup(model, true);
  // The slot is at x 5 with scale 2, so its box is centred on (5, 2, 0) in the world and is 8 on
  // each side. The model is 1 by 2 by 1 and grows four times until its height fits. Its own offset
  // of (3, 3, 0) must not show.
  EXPECT_THAT(SceneObjectTools::GetObjectBounds(*copy).Center(), IsNear(Vec3(5, 2, 0)));
  EXPECT_THAT(SceneObjectTools::GetObjectBounds(*copy).Size(), IsNear(Vec3(4, 8, 4)));

  // Places the given node itself, where `Setup` gave back a copy. The view's factor of 0.5 halves
  // the fitted size.
  EXPECT_EQ(slot->SetupInstance(model, HalfSize()), model);
  EXPECT_THAT(SceneObjectTools::GetObjectBounds(*model).Center(), IsNear(Vec3(5, 2, 0)));
  EXPECT_THAT(SceneObjectTools::GetObjectBounds(*model).Size(), IsNear(Vec3(2, 4, 2)));

  slot->SetupInstance(Spawn(R"({"name": "Ghost"})"), HalfSize());
  // After a frame the slot is empty: the node without a renderer has been removed, and the model
  // before it has gone too.
  Step();
  EXPECT_THAT(log.TakeErrors(), ElementsAre("Not found any renderer on Ghost - so just remove it"));
  EXPECT_EQ(slot->GetNode()->ChildCount(), 0);
}

}  // namespace
}  // namespace framework
