/*
 * Tests how the UI manager takes panels from request to unload, including overlapping requests,
 * shared layers, failures and names. `ProbePanel` writes the stages it passes to the global
 * `Probe`, which can still be read once the panel is gone, while manager events and the tests' own
 * callbacks go to `calls`. The fixture writes its templates before it boots: "plain" has no
 * animation, "other" shares its layer order and "animated" has staggered parts. Requests are
 * carried out over several frames, so tests step a chosen number of frames or seconds and then
 * take and compare the two lists.
 */
#include "engine/animation/animator.h"
#include "framework/ui/commands/panel_command.h"
#include "framework/ui/panel_signals.h"
#include "framework/ui/panel_test.h"
#include "framework/ui/panels/panel_layer.h"

namespace framework {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using State = UIPanel::PanelState;

struct NumberData : UIPanelData {
  explicit NumberData(int number) : number(number) {}
  int number;
};

PanelData Number(int number) { return std::make_shared<NumberData>(number); }

// Lives in the engine's globals rather than in the panel, so that steps such as "deinitialize" can
// be read after the panel is destroyed. Setting `value` shows which of the panel's subscriptions
// are still alive.
struct Probe {
  std::vector<std::string> steps;
  engine::ReactiveProperty<int> value;
  int ticks = 0;
};

class ProbePanel final : public UiPanel<NumberData> {
 public:
  void Initialize(const PanelData& data) override {
    // The base goes first so that `Data` is set when `Note` reads its number.
    UiPanel::Initialize(data);
    Note("initialize");
    Subscribe(probe.value, [this](int value) { heardForLife = value; });
  }
  void ShowPanel(bool instant) override {
    UiPanel::ShowPanel(instant);
    Note("show");
    // Made with the same call as in `Initialize`. The stage in which it is made decides when it
    // ends: this one goes with the hide, the other lasts until the panel is deinitialized.
    Subscribe(probe.value, [this](int value) { heardWhileShown = value; });
  }
  void UpdatePanel(const PanelData& data) override {
    UiPanel::UpdatePanel(data);
    Note("update");
  }
  void HidePanel(bool instant) override {
    UiPanel::HidePanel(instant);
    Note("hide");
  }
  void DeInitialize() override {
    // Noted before the base call, while the record is still there to give its number.
    Note("deinitialize");
    UiPanel::DeInitialize();
  }
  void Tick() override { ++probe.ticks; }

  int heardForLife = 0;
  int heardWhileShown = 0;

 private:
  // With a record the line carries its number, as in "show 1"; a panel shown without one notes
  // just "show".
  void Note(const std::string& step) { probe.steps.push_back(Data ? fmt::format("{} {}", step, Data->number) : step); }

  Probe& probe = engine::Global<Probe>();
};

class UIManagerTest : public PanelTest {
 protected:
  void RegisterTypes(engine::Registry& registry) override {
    PanelTest::RegisterTypes(registry);
    registry.Add<ProbePanel>();
  }
  void SetUp() override {
    PanelTest::SetUp();
    WriteContent("templates/plain.json", R"({"components": {"ProbePanel": {"m_layerOrder": 5}}})");
    WriteContent("templates/other.json", R"({"components": {"UIPanel": {"m_layerOrder": 5}}})");
    // The second part starts half a second after the first. The last two entries are a part whose
    // node is inactive and an entry that names no animator; neither may keep the panel from
    // becoming shown.
    WriteContent("templates/animated.json", R"({
      "components": {"ProbePanel": {"m_animators": [
        {"m_animator": "First", "m_showConfig": {"m_useScale": true}},
        {"m_animator": "Second", "m_showConfig": {"m_delay": 0.5, "m_horizontalAlign": "Left"}},
        {"m_animator": "Off"},
        {}]}},
      "children": [{"name": "First", "template": "ui/animated_part"}, {"name": "Second", "template": "ui/animated_part"},
                   {"name": "Off", "template": "ui/animated_part", "active": false}]})");
    // Has to come before the events below, since `ui` and `owner` are null until then.
    Boot();
    ui->EventPanelShow.Add(owner, [this](const std::string& id) { calls.push_back("shown " + id); });
    ui->EventPanelHide.Add(owner, [this](const std::string& id) { calls.push_back("hidden " + id); });
    ui->EventPanelChange.Add(owner, [this](const std::string& id) { calls.push_back("left " + id); });
  }

  static Lines TakeSteps() { return std::exchange(engine::Global<Probe>().steps, {}); }
  std::vector<UIPanel*> Instances() const { return ui->GetNode()->GetAllInChildren<UIPanel>(); }
  // Returns the panel in the frame in which it first exists, which can be well before it counts as
  // shown. If none was made, `at` throws.
  engine::Ref<UIPanel> StepUntilMade() {
    EXPECT_TRUE(StepUntil([&] { return !Instances().empty(); }));
    return Instances().at(0);
  }
};

TEST_F(UIManagerTest, TakesAPanelThroughItsWholeLife) {
  const auto first = ui->ShowPanel("plain", Number(1), nullptr, Note("show action"));
  // A show that is still under way answers a second request with its own command. The second
  // record and action are dropped, which is why the steps below say 1 and not 2.
  EXPECT_EQ(ui->ShowPanel("plain", Number(2), nullptr, Note("dropped action")), first);
  EXPECT_EQ(ui->TryGetPanel("plain"), nullptr);
  Step(4);
  EXPECT_THAT(TakeSteps(), ElementsAre("initialize 1", "show 1"));
  EXPECT_THAT(TakeCalls(), ElementsAre("show action", "shown plain"));
  EXPECT_GT(engine::Global<Probe>().ticks, 0);

  // The panel is already shown, so this acts as an update: the record is taken over and the action
  // is not run.
  ui->ShowPanel("plain", Number(3), nullptr, Note("dropped action"));
  ui->UpdatePanel("plain", Number(4));
  Step();
  EXPECT_THAT(TakeSteps(), ElementsAre("update 3", "update 4"));

  ui->HidePanel("plain", Note("hide action"));
  Step(4);
  EXPECT_THAT(TakeSteps(), ElementsAre("hide 4", "deinitialize 4"));
  EXPECT_THAT(TakeCalls(), ElementsAre("hide action", "hidden plain"));
  EXPECT_THAT(Instances(), IsEmpty());

  // With no such panel, a hide and an update do nothing, and the hide's action is not run either.
  ui->HidePanel("plain", Note("dropped action"));
  ui->UpdatePanel("plain", Number(5));
  Step(4);
  EXPECT_THAT(TakeCalls(), IsEmpty());
}

TEST_F(UIManagerTest, SubscriptionsEndWithTheStageTheyWereMadeIn) {
  const auto panel = Open<ProbePanel>("animated");
  engine::Global<Probe>().value.Set(1);
  ui->HidePanel("animated");
  // One frame starts the hide, and the animation keeps the panel alive in `Hiding`, so the next
  // value meets a panel between two stages.
  Step();
  engine::Global<Probe>().value.Set(2);

  EXPECT_EQ(panel->State, State::Hiding);
  EXPECT_FALSE(ui->IsShow("animated"));
  // The subscription from `ShowPanel` ended with the start of the hide and still holds 1; the one
  // from `Initialize` also heard 2.
  EXPECT_EQ(panel->heardWhileShown, 1);
  EXPECT_EQ(panel->heardForLife, 2);
}

TEST_F(UIManagerTest, APanelIsShownOnceAllItsPartsHaveArrived) {
  ui->ShowPanel("animated");
  const auto panel = StepUntilMade();
  const auto stateOf = [&](const char* part) {
    return panel->GetNode()->Find(part)->Get<engine::Animator>()->CurrentState().name;
  };
  EXPECT_EQ(stateOf("First"), "pop_in");

  // With time stopped, the first part still plays to its end, while the second stays hidden
  // because its delay does not run.
  engine::Time::SetScale(0);
  StepSeconds(2);
  EXPECT_EQ(stateOf("First"), "ui_panel_anim_show");
  EXPECT_EQ(stateOf("Second"), "ui_panel_anim_hide");

  engine::Time::SetScale(1);
  // Long enough to pass the 0.5 second delay but not to finish the move: the second part is still
  // left of its place, and the panel counts as showing until it arrives.
  Step(16);
  EXPECT_EQ(stateOf("Second"), "in_from_left");
  EXPECT_LT(panel->GetNode()->Find("Second")->LocalPosition().x, 0);
  EXPECT_EQ(panel->State, State::Showing);

  StepSeconds(0.4f);
  EXPECT_TRUE(ui->IsShow("animated"));
  EXPECT_EQ(panel->GetNode()->Find("Second")->LocalPosition().x, 0);
}

TEST_F(UIManagerTest, AHideCancelsAShowHoweverFarItHasCome) {
  // Frames to wait before the hide, and the steps expected. After 0 or 1 frames no panel has been
  // initialized. After 3 it is in the middle of its show and is deinitialized without a "hide"
  // step.
  const std::pair<int, Lines> cases[] = {{0, {}}, {1, {}}, {3, {"initialize", "show", "deinitialize"}}};
  for (const auto& [frames, steps] : cases) {
    const auto show = ui->ShowPanel("animated", nullptr, nullptr, Note("show action"));
    Step(frames);
    ui->HidePanel("animated", Note("hide action"));
    // The command is completed as soon as `HidePanel` returns, without another frame.
    EXPECT_TRUE(show->IsCompleted());
    // Longer than the whole show would take, so a show that was still running would leave its
    // calls and its panel behind.
    StepSeconds(1.5f);
    EXPECT_EQ(TakeSteps(), steps) << frames;
    EXPECT_THAT(TakeCalls(), IsEmpty());
    EXPECT_THAT(Instances(), IsEmpty());
  }
}

TEST_F(UIManagerTest, AHideCanBeCalledOffOnlyBeforeItStarts) {
  Open("animated");
  TakeCalls();
  // Held weakly, so that the test does not keep the command alive and `expired` can tell that it
  // has been let go.
  std::weak_ptr<PanelCommand> hide;
  Resolve<engine::SignalBus>()->Subscribe<StartHidePanelSignal>(
      owner, [&](const StartHidePanelSignal& signal) { hide = signal.Command; });

  ui->HidePanel("animated");
  // The signal arrives within `HidePanel`, so the command is known before any frame has passed and
  // the hide has not started yet.
  hide.lock()->Cancel();
  StepSeconds(1);
  EXPECT_TRUE(ui->IsShow("animated"));
  EXPECT_TRUE(hide.expired());

  ui->HidePanel("animated");
  Step();
  // One frame later the hide is running. The cancel changes nothing, and the panel is hidden and
  // unloaded as usual.
  hide.lock()->Cancel();
  StepSeconds(1);
  EXPECT_THAT(TakeCalls(), ElementsAre("hidden animated"));
  EXPECT_THAT(Instances(), IsEmpty());
  EXPECT_TRUE(hide.expired());
}

TEST_F(UIManagerTest, OverlappingHidesUnloadAPanelOnce) {
  // The second hide comes in the same frame, one frame later or two frames later. In each case
  // both actions run, but the panel is deinitialized once.
  for (int gap = 0; gap < 3; ++gap) {
    Open("plain");
    ui->HidePanel("plain", Note("first"));
    Step(gap);
    ui->HidePanel("plain", Note("second"));
    Step(5);
    EXPECT_THAT(TakeSteps(), Contains("deinitialize").Times(1)) << gap;
    // A superset, because the manager's own "shown plain" and "hidden plain" are recorded as well.
    EXPECT_THAT(TakeCalls(), testing::IsSupersetOf({"first", "second"})) << gap;
  }
}

TEST_F(UIManagerTest, AShowDuringAHideMakesANewPanelThatStays) {
  // The hide waits for a second, which leaves time to show the same id again while the old panel
  // is still there.
  WriteContent("templates/slow_hide.json", R"({"template": "ui/animated_part", "components": {
    "UIPanel": {"m_animators": [{"m_animator": ".", "m_hideConfig": {"m_delay": 1}}]}}})");
  const auto old = Open("slow_hide");
  ui->HidePanel("slow_hide");
  Step();
  const auto fresh = Open("slow_hide");
  EXPECT_TRUE(old);

  // Lets the old panel finish and unload. Both have the same id, so the unload must remove the old
  // instance and leave the new one registered.
  StepSeconds(2);
  EXPECT_FALSE(old);
  EXPECT_EQ(ui->TryGetPanel("slow_hide"), fresh.Get());
}

TEST_F(UIManagerTest, PanelsOfOneOrderShareALayerThatGoesWithTheLast) {
  const auto plain = Open("plain");
  // Held as a reference that turns false when the node is destroyed, so the test can see when the
  // layer goes.
  const engine::Ref<engine::Node> layer = Open("other")->GetNode()->Parent();
  EXPECT_EQ(layer->name, "Layer_5");
  EXPECT_EQ(layer->Child(0), plain->GetNode());
  EXPECT_EQ(plain->Canvas->sortingOrder, 5);
  // Without an id, the panel is looked up by type. With one, the type still has to fit: "other" is
  // a plain `UIPanel`, so it gives null.
  EXPECT_EQ(ui->TryGetPanel<ProbePanel>(), plain.Get());
  EXPECT_EQ(ui->TryGetPanel<ProbePanel>("other"), nullptr);

  ui->UnloadPanel("plain");
  Step();
  EXPECT_FALSE(plain);
  EXPECT_TRUE(layer);
  ui->UnloadPanel("other");
  Step();
  EXPECT_FALSE(layer);
  // The old layer is gone, so this one is made afresh under the same name.
  EXPECT_EQ(Open("other")->GetNode()->Parent()->name, "Layer_5");
}

TEST_F(UIManagerTest, AChangeSwapsPanelsOrLeavesTheOldOneWithinReach) {
  const auto plain = Open("plain");
  // The new panel cannot be loaded, so one error is logged and the old panel stays shown.
  ui->ChangePanel("plain", "missing", nullptr);
  StepSeconds(1);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("missing")));
  EXPECT_TRUE(ui->IsShow("plain"));

  TakeCalls();
  ui->ChangePanel("plain", "other", nullptr, nullptr, Note("change action"));
  StepSeconds(1);
  // A change is announced by `EventPanelChange` alone: neither "hidden plain" nor "shown other"
  // appears.
  EXPECT_THAT(TakeCalls(), ElementsAre("change action", "left plain"));
  EXPECT_FALSE(plain);
  EXPECT_TRUE(ui->IsShow("other"));
}

TEST_F(UIManagerTest, AShowThatFailsLeavesNothingBehindAndCanBeTriedAgain) {
  WriteContent("templates/no_panel.json", "{}");
  // Three ways to fail: no such template, a template without a panel, and a record that is not the
  // `NumberData` the panel expects.
  const std::pair<const char*, PanelData> cases[] = {
      {"missing", nullptr}, {"no_panel", nullptr}, {"plain", std::make_shared<UIPanelData>()}};
  for (const auto& [id, data] : cases) {
    // Starts empty, so a command that never answers is told apart from one that answers false.
    std::optional<bool> result;
    ui->ShowPanel(id, data, nullptr, Note("show action"))->Then({owner, [&](bool shown) { result = shown; }});
    Step(4);
    EXPECT_EQ(result, false) << id;
    EXPECT_EQ(log.TakeErrors().size(), 1u) << id;
    EXPECT_THAT(Instances(), IsEmpty());
    EXPECT_THAT(TakeCalls(), IsEmpty());
  }
  // "plain" failed last in the loop, and its id must not stay blocked by that.
  EXPECT_TRUE(Open("plain"));
}

TEST_F(UIManagerTest, LoadingAPanelMakesNothing) {
  std::vector<bool> results;
  for (const char* id : {"plain", "missing"}) ui->LoadPanel(id, {owner, [&](bool ok) { results.push_back(ok); }});
  Step(3);
  EXPECT_THAT(results, ElementsAre(true, false));
  EXPECT_EQ(log.TakeErrors().size(), 1u);
  EXPECT_THAT(Instances(), IsEmpty());
}

TEST_F(UIManagerTest, NamesPanelsByTheFirstTableThatHasThem) {
  static constexpr NamedPanelId kLater[] = {{"Overlay", UIPanels::LoadingPanel}, {"Plain", "plain"}};
  // The framework's table already names the loading panel, so "Overlay" here comes too late;
  // "Plain" is found because no earlier table has that id.
  AssetPathProviderAttribute::Mark(kLater);
  EXPECT_EQ(UIManager::GetPanelNameById("6047015e28a30406eb835efa486bfb5d"), "LoadingPanel");
  EXPECT_EQ(UIManager::GetPanelNameById("plain"), "Plain");
  EXPECT_EQ(UIManager::GetPanelNameById("abc"), std::nullopt);
  EXPECT_THAT(log.TakeErrors(), ElementsAre("Not found PanelName by PanelId abc"));
}

}  // namespace
}  // namespace framework
