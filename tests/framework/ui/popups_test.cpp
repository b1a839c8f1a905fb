/*
 * Tests the popups and the loading overlay by what a player sees and presses. `PopupTest` boots
 * the engine and builds the typed records; `LoadingOverlayTest` adds the awaiter that holds
 * callers back while the spinner is on screen. Tests open a panel, show it again, tap it or hide
 * it, step time, and then compare the visible texts and the recorded calls. A panel reference that
 * has turned false means that the panel is gone.
 */
#include "framework/ui/loading/loading_panel.h"
#include "framework/ui/loading/ui_loading_awaiter.h"
#include "framework/ui/panel_test.h"
#include "framework/ui/popups/confirm_popup_panel.h"
#include "framework/ui/popups/dialogue_popup_panel.h"
#include "framework/ui/popups/notification_popup_panel.h"

namespace framework {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;
using Type = UiMessageBoardButtonType;

class PopupTest : public PanelTest {
 protected:
  void SetUp() override {
    PanelTest::SetUp();
    Boot();
  }

  static PanelData Confirm(std::string message, UiMessageBoardButton button) {
    const auto data = std::make_shared<ConfirmPopupPanelData>();
    data->Message = std::move(message);
    data->Button = std::move(button);
    return data;
  }
  static PanelData Dialogue(std::string message, UiMessageBoardButton confirm, UiMessageBoardButton decline) {
    const auto data = std::make_shared<DialoguePopupPanelData>();
    data->Message = std::move(message);
    data->ConfirmButton = std::move(confirm);
    data->DeclineButton = std::move(decline);
    return data;
  }
};

TEST_F(PopupTest, AConfirmationFollowsItsRecordAndIsAnsweredOnce) {
  const auto popup = Open(UIPanels::ConfirmPopupPanel, Confirm("Leaving", {Type::Exit}));
  EXPECT_THAT(Texts(), IsSupersetOf({"Leaving", "Exit"}));
  // Showing the open popup again hands it a new record. `None` brings no label of its own, so the
  // button reads "OK".
  ui->ShowPanel(UIPanels::ConfirmPopupPanel, Confirm("Staying", {Type::None, Note("pressed")}));
  Step();
  EXPECT_THAT(Texts(), IsSupersetOf({"Staying", "OK"}));

  // The pixel is kept for both taps, because `PlaceOf` would throw if the first one made the
  // button unreachable.
  const engine::Vec2 button = PlaceOf("m_button");
  Tap(button);
  Tap(button);
  StepSeconds(0.5f);
  EXPECT_THAT(TakeCalls(), ElementsAre("pressed"));
  EXPECT_FALSE(popup);
}

TEST_F(PopupTest, ADialogueKeepsItsFirstLabelsButRunsItsLatestActions) {
  for (const char* button : {"m_confirmButton", "m_declineButton"}) {
    const auto popup = Open(UIPanels::DialoguePopupPanel, Dialogue("First", {Type::Confirm, Note("old")}, {}));
    // The actions are named after their buttons, so the recorded call tells which one ran.
    ui->ShowPanel(UIPanels::DialoguePopupPanel,
                  Dialogue("Second", {Type::Ok, Note("m_confirmButton")}, {Type::Exit, Note("m_declineButton")}));
    Step();
    // The message is the second record's, but the labels are the first's: "Confirm" from its type
    // and "No" for its empty decline button.
    EXPECT_THAT(Texts(), IsSupersetOf({"Second", "Confirm", "No"}));

    Tap(PlaceOf(button));
    StepSeconds(0.5f);
    EXPECT_THAT(TakeCalls(), ElementsAre(button));
    EXPECT_FALSE(popup);
  }
}

TEST_F(PopupTest, ANotificationGoesTwoScaledSecondsAfterItsLastMessage) {
  const auto popup = Open(UIPanels::NotificationPopupPanel, std::make_shared<NotificationPopupPanelData>("One"));
  StepSeconds(1.2f);
  // The second message restarts the two seconds; otherwise the popup would be gone after 1.2 + 1.8
  // = 3 seconds. About 0.2 seconds are left when the scale drops to 0, and the three seconds that
  // follow use up none of them.
  ui->ShowPanel(UIPanels::NotificationPopupPanel, std::make_shared<NotificationPopupPanelData>("Two"));
  StepSeconds(1.8f);
  engine::Time::SetScale(0);
  StepSeconds(3);
  EXPECT_THAT(Texts(), ElementsAre("Two"));

  engine::Time::SetScale(1);
  // Covers the remaining 0.2 seconds and the hide itself.
  StepSeconds(0.7f);
  EXPECT_FALSE(popup);
}

class LoadingOverlayTest : public PopupTest {
 protected:
  void SetUp() override {
    PopupTest::SetUp();
    awaiter = Resolve<UILoadingAwaiter>();
    // Records the moment the spinner appears, so its order against the waiters can be checked.
    awaiter->LoadingVisualShow.Add(owner, Note("visual"));
  }

  engine::Ref<UILoadingAwaiter> awaiter;
};

TEST_F(LoadingOverlayTest, AFastLoadShowsNothingAndWaitsForNothing) {
  awaiter->Wait(Note("without overlay"));
  const auto overlay = Open<LoadingPanel>(UIPanels::LoadingPanel);
  StepSeconds(0.3f);
  // The overlay is open, but after 0.3 seconds its spinner is not yet visible, so there is nothing
  // to wait for. That "visual" is missing from the calls below shows that it never appeared.
  awaiter->Wait(Note("invisible"));
  EXPECT_FALSE(overlay->GetNode()->Find("Spinner")->IsActive());

  ui->HidePanel(UIPanels::LoadingPanel);
  StepSeconds(1);
  EXPECT_THAT(TakeCalls(), ElementsAre("without overlay", "invisible"));
}

TEST_F(LoadingOverlayTest, TheSpinnerStaysForHalfASecond) {
  const auto overlay = Open<LoadingPanel>(UIPanels::LoadingPanel);
  StepSeconds(0.7f);
  awaiter->Wait(Note("first"));
  awaiter->Wait(Note("second"));
  // The spinner is up but has not had its half second, so both waiters are still held. The next
  // 0.2 seconds complete it and release them in the order they came.
  StepSeconds(0.2f);
  EXPECT_THAT(TakeCalls(), ElementsAre("visual"));
  EXPECT_NE(overlay->GetNode()->Find("Spinner")->LocalEulerAngles().z, 0);

  StepSeconds(0.2f);
  EXPECT_THAT(TakeCalls(), ElementsAre("first", "second"));
}

TEST_F(LoadingOverlayTest, WaitersGoOnWhenSomebodyElseHidesIt) {
  Open(UIPanels::LoadingPanel);
  StepSeconds(0.7f);
  awaiter->Wait(Note("waiter"));
  ui->HidePanel(UIPanels::LoadingPanel);
  // One frame is enough: a hide from elsewhere releases the waiter without the rest of the half
  // second.
  Step();
  EXPECT_THAT(TakeCalls(), ElementsAre("visual", "waiter"));
}

}  // namespace
}  // namespace framework
