/*
 * Plays fingers and typed text into the input queue and checks which controls react. Every click
 * on a button is noted by name through the event system, so tests compare names or counts of
 * clicks. A touch is played as separate phases with a frame after each one, and a result can be
 * read straight after the call. Other tests ask the event system which buttons and texts it
 * reports as reachable or visible, and compare that with what a touch does.
 */
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_test.h"

namespace engine {
namespace {

using enum TouchPhase;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 kMiddle{200, 400};
const std::string kButton = R"({"name": "Ok", "components": {"RectTransform": {"size": 100}, "Button": {}}})";

class UiTouchTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    EventSystem::ButtonClicked().Add(&listener, [this](Button& button) { clicks.push_back(button.GetNode()->name); });
  }
  // Hands the notes over and leaves the list empty, so a later check sees new clicks only.
  std::vector<std::string> TakeClicks() { return std::exchange(clicks, {}); }

  Object listener;
  std::vector<std::string> clicks;
};

TEST_F(UiTouchTest, AButtonClicksOnlyForAFingerThatComesDownAndIsLiftedOnIt) {
  Show(kButton);
  const struct {
    Vec2 down, up;
    TouchPhase end;
    std::size_t clicks;
  } cases[] = {{kMiddle, {240, 400}, Ended, 1},
               {kMiddle, {300, 400}, Ended, 0},
               {{300, 400}, kMiddle, Ended, 0},
               {kMiddle, kMiddle, Cancelled, 0}};
  // The button covers x from 150 to 250, so 240 is still on it and 300 is not.
  for (const auto& [down, up, end, expected] : cases) {
    Finger(Began, down);
    EXPECT_EQ(The<Button>("Ok").Depth() > 0, down == kMiddle);
    Finger(Moved, up);
    Finger(end, up);
    EXPECT_EQ(TakeClicks().size(), expected);
    // Gives the pressed button time to come back up before its depth is compared with 0.
    StepSeconds(0.2f);
    EXPECT_EQ(The<Button>("Ok").Depth(), 0);
  }
}

TEST_F(UiTouchTest, TwoFingersClickOnceAndAButtonMayDestroyItsCanvas) {
  Show(kButton);
  The<Button>("Ok").clicked.Add(&listener, [this] { canvas->DestroyImmediate(); });
  Finger(Began, kMiddle, 0);
  Finger(Began, kMiddle, 1);
  // The second finger came down on a button already held by the first, so lifting it must not
  // click.
  Finger(Ended, kMiddle, 1);
  EXPECT_THAT(clicks, IsEmpty());
  Finger(Ended, kMiddle, 0);
  EXPECT_THAT(clicks, ElementsAre("Ok"));
  // In the frame of the lift the finger still counts as over the interface although the canvas is
  // gone; one frame later it does not.
  EXPECT_TRUE(EventSystem::Current()->IsPointerOverUi(0));
  Step();
  EXPECT_FALSE(EventSystem::Current()->IsPointerOverUi(0));
}

TEST_F(UiTouchTest, WhatCanBePressedIsWhatIsReported) {
  const struct {
    std::string around, over;
    bool pressed, overUi;
  } cases[] = {
      {"", R"("Image": {})", true, true},
      {"", R"("Image": {"raycastTarget": true})", false, true},
      {R"("CanvasGroup": {"interactable": false})", "", false, true},
      {R"("CanvasGroup": {"blocksRaycasts": false})", "", false, false},
      {R"("CanvasGroup": {"alpha": 0})", "", false, false},
      {R"("RectMask": {}, "RectTransform": {})", "", false, false},
      {R"("Canvas": {"sortingOrder": 1})", R"("Image": {"raycastTarget": true})", true, true},
  };
  for (const auto& [around, over, pressed, overUi] : cases) {
    SCOPED_TRACE(around + over);
    // What lies over the button is a later sibling of its parent and so is drawn above it, unless
    // a sorting order says otherwise, as in the last case.
    Show(R"({"components": {)" + around + R"(}, "children": [)" + kButton + R"(]}, {"components": {)" + over + "}}");
    Tap(kMiddle + 1.0f);
    // The expected flag counts as 1 or 0, so one column checks both the click and the report. A
    // group that is not interactable still stops the finger, whereas one that is transparent or
    // does not block lets it through.
    EXPECT_EQ(TakeClicks().size(), pressed);
    EXPECT_EQ(EventSystem::ReachableButtons().size(), pressed);
    EXPECT_EQ(EventSystem::Current()->IsPointerOverUi(0), overUi);
    // Show does not remove the previous canvas, which would go on taking touches in the next case.
    canvas->DestroyImmediate();
  }
}

TEST_F(UiTouchTest, AHalfCoveredButtonIsReportedWhereItShowsAndHiddenTextsAreNot) {
  // The cover reaches to 0.55 * 400 = 220, so the button's middle at 200 is hidden and only x from
  // 220 to 250 can be pressed. The reported pixel must lie in that strip.
  Show(kButton + R"(,
    {"components": {"RectTransform": {"anchor": [0, 0, 0.55, 1]}, "Image": {"raycastTarget": true}}},
    {"components": {"Text": {"text": "seen"}}},
    {"scale": [0, 1, 1], "components": {"Text": {"text": "flat"}}},
    {"components": {"Text": {"text": "clear", "color": "#FFFFFF00"}}},
    {"components": {"Text": {"text": "away"}, "RectTransform": {"position": [900, 0], "size": 100}}})");
  ASSERT_EQ(EventSystem::ReachableButtons().size(), 1u);
  Tap(EventSystem::ReachableButtons()[0].pixel);
  EXPECT_THAT(clicks, ElementsAre("Ok"));
  EXPECT_THAT(EventSystem::VisibleTexts(), ElementsAre(testing::Property(&Text::GetText, "seen")));
}

TEST_F(UiTouchTest, CanvasesOfCamerasAndInTheWorldAreTouchedThroughTheCamera) {
  Spawn(
      R"({"tag": "MainCamera", "position": [5, 0, -1000], "rotation": [0, 5, 0], "components": {"Camera": {"farClip": 2000}}})");
  Show(kButton, R"("Canvas": {"mode": "World"}, "RectTransform": {"size": 100})");
  Tap(kMiddle);
  // The camera is turned aside, so the canvas at the origin is not in the middle of the screen.
  // The first tap misses, and this one finds it by projecting the origin, which leaves one click.
  Tap(Vec2(Camera::Main()->WorldToScreenPoint({})));
  EXPECT_THAT(TakeClicks(), ElementsAre("Ok"));

  canvas->Get<Canvas>()->mode = CanvasMode::Camera;
  canvas->Get<Canvas>()->camera = Camera::Main();
  Step();
  // The canvas now faces the camera and the button reaches 50 pixels from the middle, so 48 hits
  // and 52 misses.
  Tap(kMiddle + 48.0f);
  Tap(kMiddle + 52.0f);
  EXPECT_THAT(TakeClicks(), ElementsAre("Ok"));
}

TEST_F(UiTouchTest, AScrollViewTakesADragFromAButtonGlidesAndStopsAtItsEnd) {
  Show(R"({"name": "View", "components": {"RectTransform": {"size": [400, 200]}, "RectMask": {},
                                          "ScrollView": {"horizontal": true, "content": "Content"}},
           "children": [{"name": "Content", "components": {"RectTransform": {"size": [1000, 200]}}, "children": [)" +
       kButton + "]}]}");
  ScrollView& view = The<ScrollView>("View");
  Tap(kMiddle);
  EXPECT_THAT(TakeClicks(), ElementsAre("Ok"));

  Finger(Began, kMiddle);
  for (float x : {160, 120, 80}) Finger(Moved, {x, 410});
  // The finger has gone 120 to the left but the content only 80: the first 40 turn the press into
  // a drag and do not scroll.
  EXPECT_THAT(The("Content").AnchoredPosition(), IsAt(-80, 0));
  Finger(Ended, {80, 410});
  StepSeconds(3);
  EXPECT_THAT(clicks, IsEmpty());
  // The centred content can move 300 to the left before its right edge meets the view's, so the
  // glide has to cover the remaining 220 and stop there. The drag took the touch from the button,
  // hence no click.
  EXPECT_THAT(view.NormalizedPosition(), IsAt(1, 0));

  view.SetNormalizedPosition({0, 0});
  EXPECT_THAT(BottomLeft("Content"), IsAt(0, 300));
}

TEST_F(UiTouchTest, ASliderFollowsTheFingerWithinItsRange) {
  Show(R"({"name": "Bar", "template": "ui/kit/bar",
           "components": {"RectTransform": {"size": [216, 60]}, "Slider": {"interactable": true, "maxValue": 10}}})");
  Finger(Began, {150, 400});
  // The bar spans 92 to 308, and the fill runs inside it from 100 to 300. At 150 that is a quarter
  // of 200, which gives a fill of 50 and a value of 2.5 out of 10.
  EXPECT_FLOAT_EQ(The<Slider>("Bar").Value(), 2.5f);
  EXPECT_THAT(The("Fill").Size(), IsAt(50, 44));
  // The finger has left the bar both ways, but the slider keeps following it and stops at its
  // maximum.
  Finger(Moved, {399, 10});
  EXPECT_EQ(The<Slider>("Bar").Value(), 10);
}

TEST_F(UiTouchTest, AnInputFieldTakesWholeCharactersOnlyWhileItHasTheFocus) {
  Show(R"({"name": "Field", "template": "ui/kit/input", "components": {"InputField": {"characterLimit": 3}}})");
  const auto type = [&](std::string_view keys) {
    Global<Input>().QueueText(keys);
    Step();
    return The<InputField>("Field").GetText();
  };
  EXPECT_EQ(type("x"), "");
  Tap(kMiddle);
  // The backspace removes the whole last character and not one of its bytes. That makes room for
  // one more, and the 9 is dropped because the limit of 3 counts characters, not bytes.
  EXPECT_EQ(type("1关卡\bé9"), "1关é");
  Tap({10, 10});
  EXPECT_EQ(type("\b"), "1关é");
  EXPECT_EQ(The<Text>("Value").GetText(), "1关é");
  EXPECT_FALSE(Global<Input>().wantsKeyboard);
}

}  // namespace
}  // namespace engine
