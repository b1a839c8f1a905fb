/*
 * Tests the small reusable parts of the screens: button and error widgets, an awaitable panel, a
 * scrolling texture, a singleton component, a folding screen and the helper that shows
 * interstitials. Most tests spawn a node from JSON, act on its component and step the game's
 * clock. Callbacks made by Note append a line to the shared calls list, so a test can check which
 * ones ran, in what order and how often.
 */
#include "engine/platform/outputs.h"
#include "engine/render/material.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "flow/distributor/interstitial.h"
#include "flow/screens/toolkit/async_panel.h"
#include "flow/screens/toolkit/button_widget.h"
#include "flow/screens/toolkit/error_widget.h"
#include "flow/screens/toolkit/folding_screen.h"
#include "flow/screens/toolkit/offset_image_material_loop.h"
#include "flow/screens/toolkit/singleton_mono.h"
#include "flow/screens/toolkit/toolkit_types.h"
#include "framework/core/ads/ads.h"
#include "support/engine_test.h"

namespace flow {
namespace {

using engine::Node;
using testing::ElementsAre;

class ToolkitTest : public testing_support::EngineTest {
 protected:
  // Spawn looks components up by the names in its JSON, so the toolkit's types have to be
  // registered for names such as ButtonWidget to be known.
  void RegisterTypes(engine::Registry& registry) override { RegisterToolkitTypes(registry); }

  // The callback is tied to owner, a member of the fixture, and so stays usable for the whole
  // test. The line is copied into it.
  engine::Callback<> Note(std::string line) {
    return {&owner, [this, line] { calls.push_back(line); }};
  }

  engine::Object owner;
  std::vector<std::string> calls;
};

TEST_F(ToolkitTest, AButtonWidgetCanBePressedOnlyWhileShownAndPulsesWhenItIs) {
  Node* node = Spawn(R"({"components": {"Button": {}, "ButtonWidget": {"button": "."}}})");
  auto* widget = node->Get<ButtonWidget>();
  auto* button = node->Get<engine::Button>();
  widget->AddListener(&owner, Note("pressed"));
  widget->HideWidget(true);
  EXPECT_FALSE(button->interactable);
  widget->ShowWidget(nullptr, true);
  EXPECT_TRUE(button->interactable);

  button->clicked.Raise();
  EXPECT_THAT(calls, ElementsAre("pressed"));
  // A press also leaves an output named light, besides calling the listener.
  EXPECT_THAT(engine::Global<engine::Outputs>().Take(),
              testing::Contains(testing::Field(&engine::Output::name, "light")));

  // A widget with no button assigned must accept a listener without failing.
  Spawn(R"({"components": {"ButtonWidget": {}}})")->Get<ButtonWidget>()->AddListener(&owner, Note("never"));
}

TEST_F(ToolkitTest, TheFirstOfTwoErrorsTakesTheToastDown) {
  Node* node = Spawn(R"({"components": {
      "Animator": {"graph": {"parameters": {"play_show": "trigger"}, "states": {"Idle": {}}}},
      "ErrorWidget": {"animator": ".", "errorText": "Toast", "errorBG": "Toast"}},
      "children": [{"name": "Toast", "components": {"Text": {}}}]})");
  auto* widget = node->Get<ErrorWidget>();
  const Node* toast = node->Find("Toast");
  widget->OnStart.Add(&owner, Note("start"));
  widget->OnEnd.Add(&owner, Note("end"));
  EXPECT_FALSE(toast->IsActive());

  // The toast goes down about 1.5 seconds after an error. The second error comes at 1 second and
  // replaces the text, but the timer of the first still runs: the toast is up at 1.4 and gone at
  // 1.6. The second error's own end follows by 2.6, which is why both ends are recorded.
  widget->ShowError("First");
  StepSeconds(1);
  widget->ShowError("Second");
  StepSeconds(0.4f);
  EXPECT_TRUE(toast->IsActive());
  EXPECT_EQ(toast->Get<engine::Text>()->GetText(), "Second");
  StepSeconds(0.2f);
  EXPECT_FALSE(toast->IsActive());
  StepSeconds(1);
  EXPECT_THAT(calls, ElementsAre("start", "start", "end", "end"));
}

TEST_F(ToolkitTest, APanelsShowAndHideCanBeAwaited) {
  auto* panel = Node::Create("Panel")->Add<AsyncPanel>();
  // A fresh panel already counts as hidden, so waiting for it to hide finishes within Start and
  // needs no step.
  EXPECT_FALSE(owner.Start(panel->AwaitHide()).IsRunning());
  const engine::Routine shown = owner.Start(panel->AwaitShow());
  Step(3);
  EXPECT_TRUE(shown.IsRunning());
  // Setting State by hand is enough to release the waiting routine, without showing the panel.
  panel->State = AsyncPanel::PanelState::Show;
  Step(3);
  EXPECT_FALSE(shown.IsRunning());
}

TEST_F(ToolkitTest, ATextureScrollsOnAcrossLoopsWhileTimeStandsStill) {
  Node* node = Spawn(R"({"components": {"Image": {"sprite": "ui/pattern"},
      "OffsetImageMaterialLoop": {"image": ".", "duration": 1, "direction": [2, 0]}}})");
  const auto offset = [&] { return node->Get<engine::Image>()->OwnMaterial().GetTextureOffset().x; };
  // With the time scale at zero, a scroll that followed scaled time would not move at all.
  engine::Time::SetScale(0);
  Step(75);
  // One loop of 1 second moves the texture by 2, so 5 means two and a half loops in 75 steps. The
  // offset adds up across loops; starting again from zero would leave it near 1.
  EXPECT_NEAR(offset(), 5, 0.15);
  node->Get<OffsetImageMaterialLoop>()->KillAll();
  Step(30);
  EXPECT_NEAR(offset(), 5, 0.15);
}

// AwakeValidly runs for the instance that is accepted as the singleton, so a rejected one keeps
// its count at 0.
struct Lighthouse : SingletonMono<Lighthouse> {
  void AwakeValidly() override { ++accepted; }
  int accepted = 0;
};

TEST_F(ToolkitTest, ASingletonIsMadeOnDemandAndASecondOneRemovesItself) {
  EXPECT_FALSE(Lighthouse::IsInstantiated());
  // Asking for the instance creates a node named after the type and adds the component to it.
  const auto first = Lighthouse::Instance();
  EXPECT_EQ(first->GetNode()->name, "Lighthouse");
  EXPECT_EQ(first->accepted, 1);

  Node* other = Node::Create("Other");
  EXPECT_EQ(other->Add<Lighthouse>()->accepted, 0);
  // The rejected component is still attached right after Add, where its count can be read, and is
  // gone after a step. The node that carried it remains.
  Step();
  EXPECT_EQ(other->Get<Lighthouse>(), nullptr);
  EXPECT_EQ(Lighthouse::Instance().Get(), first.Get());

  first->GetNode()->DestroyImmediate();
  EXPECT_FALSE(Lighthouse::IsInstantiated());
}

TEST_F(ToolkitTest, AFoldCallsBackOnceWhenItsAnimationEnds) {
  Node* node = Spawn(R"({"components": {"RectTransform": {}, "FoldingScreen": {"animator": ".", "mask": "."},
      "Animator": {"graph": {"parameters": {"Reveal": "trigger", "Hide": "trigger"}, "states": {
        "Idle": {"transitions": [{"to": "Revealing", "when": "Reveal"}, {"to": "Hiding", "when": "Hide"}]},
        "Revealing": {"clip": {"seconds": 0.5}, "behaviours": [{"$type": "RevealStateBehaviour"}], "transitions": [{"to": "Idle"}]},
        "Hiding": {"clip": {"seconds": 0.5}, "behaviours": [{"$type": "HideStateBehaviour"}], "transitions": [{"to": "Idle"}]}}}}}})");
  auto* screen = node->Get<FoldingScreen>();
  screen->Hide(Note("hidden"));
  EXPECT_EQ(node->Get<engine::RectTransform>()->SizeDelta().x, 100000);
  StepSeconds(0.3f);
  // The clip lasts 0.5 seconds, so nothing has been called at 0.3, and the callback has run by
  // 0.8.
  EXPECT_THAT(calls, testing::IsEmpty());
  StepSeconds(0.5f);
  screen->Reveal(Note("revealed"));
  StepSeconds(1);
  // Plays the reveal again without a callback. The one from the previous Reveal must have been
  // dropped after its use, or "revealed" would appear twice.
  screen->TestReveal();
  StepSeconds(1);
  EXPECT_THAT(calls, ElementsAre("hidden", "revealed"));
  EXPECT_FALSE(node->IsActive());
}

// An ad source steered by two flags: available answers whether there is an interstitial, and
// starts whether showing it succeeds. The remaining overrides are empty because the interface
// demands them.
struct ScriptedAds : framework::AdsSource {
  bool IsInterstitialAvailable() const override { return available; }
  bool ShowInterstitial(const std::string&) override { return starts; }

  bool IsRewardedVideoAvailable() const override { return false; }
  void TryShowRewardedVideo(framework::RewardedVideoRequest) override {}
  void DisplayBanner() override {}
  void HideBanner() override {}
  void ClearInterstitialTimer() override {}
  void OnShareAdsDataValueSet(framework::AnalyticsStatus) override {}

  bool available = false;
  bool starts = false;
};

TEST_F(ToolkitTest, TheFlowGoesOnExactlyOnceWhateverBecomesOfAnInterstitial) {
  ScriptedAds ads;
  TryShowInter(ads, "shop", Note("unavailable"));
  ads.available = true;
  TryShowInter(ads, "shop", Note("refused"));
  ads.starts = true;
  TryShowInter(ads, "shop", Note("shown"));
  // When there is no ad, or it does not start, the flow goes on at once. An ad that started holds
  // the callback back until an event reports its end.
  EXPECT_THAT(calls, ElementsAre("unavailable", "refused"));

  // Both endings are raised for the same ad. The first runs the callback and the second must not,
  // and no handler may stay behind on the source.
  ads.Events().EventInterstitialAdShowFailed.Raise();
  ads.Events().EventInterstitialAdClosed.Raise();
  EXPECT_THAT(calls, ElementsAre("unavailable", "refused", "shown"));
  EXPECT_FALSE(ads.Events().EventInterstitialAdClosed.HasHandlers());
}

}  // namespace
}  // namespace flow
