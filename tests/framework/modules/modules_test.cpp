/*
 * Follows modules through their whole life: asked for by name, validated, loaded from a template
 * or scenes, shown with their UI, hidden and unloaded. The module types here report what reaches
 * them through the log or their arguments, and the JSON written in SetUp ties them together. Show
 * and hide are commands that run over later steps, so the tests can chain further work to a hide
 * or look at the state halfway. A loading overlay covers the chained changes and has to come down
 * even when a load fails.
 */
#include "engine/animation/state_behaviour.h"
#include "framework/modules/bootstrap/loading.h"
#include "framework/modules/registry/modules_controller.h"
#include "framework/modules/registry/modules_loader.h"
#include "framework/modules/ui/depended_ui.h"
#include "framework/project_test.h"
#include "framework/ui/commands/panel_command.h"
#include "framework/ui/ui_manager.h"
#include "framework/ui/ui_panels.h"

namespace framework {
namespace {

using engine::LogInfo;
using engine::Scenes;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

struct Score : AbstractArgs {
  explicit Score(int points) : points(points) {}
  int points;
};

/// From a template, with a UI that it waits for.
struct Results : ModuleWithArgs<Score> {
  // Used when a show passes no arguments, so such a show ends up with 1 point.
  std::shared_ptr<Score> CreateDefaultModuleArgs() override { return std::make_shared<Score>(1); }
};
struct ResultsUi : ModuleUiWithArgs<Results> {};
struct ResultsPanel : UiPanelWithArgs<Results> {};
struct ScoreValidator : ModuleShowValidatorArgs<Score> {
  // Null arguments pass, which lets a module be shown without any; negative points are the way for
  // a test to get a refusal.
  bool CanShowArgs(const std::shared_ptr<Score>& score) override { return !score || score->points >= 0; }
};

/// From a scene, with a view and a UI that it does not wait for.
struct Arena : Module {
  // This subscription lives as long as the module, while the one made in OnShow ends when the
  // module is hidden. Subscribing delivers the current value at once, so both log 0 before
  // anything is set.
  void OnInit() override {
    Module::OnInit();
    Subscribe(round, [](int value) { LogInfo("always {}", value); });
  }
  void OnShow() override {
    Module::OnShow();
    Subscribe(round, &Arena::OnRound);
  }
  void OnRound(int value) { LogInfo("shown {}", value); }
  void OnBindingBase(Binding&) override { LogInfo("bind module"); }
  engine::ReactiveProperty<int> round;
};
struct ArenaView : ModuleView<Arena> {
  void OnBindingBase(Binding&) override { LogInfo("bind view"); }
};
struct ArenaUi : ViewUi<ArenaView, Arena> {
  void OnBindingBase(Binding&) override { LogInfo("bind ui"); }
};
struct IReferee {
  virtual ~IReferee() = default;
};
// Lives inside an animator graph and not on a node, to check that such states are bound by their
// interfaces too.
struct RefereeState : engine::StateBehaviour, IReferee {};

/// Loads until the test ends that.
struct Slow : Module {
  // Not calling the base leaves the load open until a test calls OnAssetsLoaded itself.
  void OnLoadAssets() override {}
};

constexpr char kResults[] =
    R"({"m_name": "Results", "m_moduleRef": "results", "m_validator": {"$type": "ScoreValidator"}})";
// Arena and Slow work; the other three each fail in their own way, by a scene that does not exist,
// a template without an installer, and no source at all. Slow has both a template and a scene, and
// the template wins, so the unwritten scene does no harm.
constexpr char kOthers[] = R"(
    {"m_name": "Arena", "m_scenes": [{"m_name": "ArenaProps"}, {"m_name": "Arena"}]},
    {"m_name": "Slow", "m_moduleRef": "slow", "m_scenes": [{"m_name": "Ignored"}]},
    {"m_name": "NoScene", "m_scenes": [{"m_name": "Nowhere"}]},
    {"m_name": "NoInstaller", "m_moduleRef": "plain_panel"},
    {"m_name": "NoModule"})";

class Modules : public testing_support::ProjectTest {
 protected:
  void SetUp() override {
    ProjectTest::SetUp();
    Types()
        .Add<Results, ResultsUi, ResultsPanel, ScoreValidator, Arena, ArenaView, ArenaUi, RefereeState, Slow,
             UIPanel>();
    WriteContent("templates/module.json",
                 R"({"components": {"NodeContext": {"installers": "*"}, "TemplateModuleInstaller": {}}})");
    WriteContent("templates/slow.json", R"({"template": "module", "components": {"Slow": {}}})");
    WriteContent("templates/results.json", R"({"template": "module",
        "components": {"ResultsUi": {"m_startPanelRef": "results_panel"}, "Results": {}}})");
    WriteContent("templates/results_panel.json", R"({"components": {"ResultsPanel": {}}})");
    WriteContent("templates/plain_panel.json", R"({"components": {"UIPanel": {}}})");
    WriteContent("scenes/ArenaProps.json", R"({"children": [{"components": {"SceneContext": {}}}]})");
    // The parts stand in the reverse of their binding order, ArenaUi before ArenaView before
    // Arena, so a right order cannot come from the file. The animator's node is inactive, yet its
    // state must still be found.
    WriteContent("scenes/Arena.json", R"({"children": [
        {"components": {"SceneContext": {}, "ArenaUi": {"m_startPanelRef": "plain_panel"}, "ArenaView": {}}},
        {"components": {"Arena": {"_environment": "Floor"}}, "children": [{"name": "Floor"}]},
        {"active": false, "components": {"Animator": {"graph": {"states": {"On": {"behaviours": [{"$type": "RefereeState"}]}}}}}}]})");
  }

  // The configs must be written before Boot, which reads them. The parameter replaces the entry
  // for Results, or adds further entries after it.
  void Start(const std::string& results = kResults) {
    WriteModules(results + "," + kOthers);
    Boot();
    modules = Project().Resolve<ModulesController>();
    ui = Project().Resolve<UIManager>();
  }
  /// Shows a module and waits for its panel.
  template <class T>
  engine::Ref<T> Show(const ModuleArgs& args = nullptr) {
    // The configs name each module after its class, so the type is enough to find it.
    const std::string name = engine::ClassName(typeid(T));
    EXPECT_EQ(Finish(modules->TryShowModule(name, args)), true);
    // The command ends before the panel is there, hence the extra steps.
    Step(5);
    return modules->Container->TryGetModule(name).template As<T>();
  }
  bool OverlayIsUp() { return ui->TryGetPanel(UIPanels::LoadingPanel) != nullptr; }

  engine::Ref<ModulesController> modules;
  engine::Ref<UIManager> ui;
};

TEST_F(Modules, ATemplateModuleIsLoadedShownHiddenAndUnloaded) {
  Start();
  std::vector<std::string> heard;
  engine::Object listener;
  // Makes a handler that takes no arguments and notes its label, so signals and events end up in
  // one list in the order they fired.
  const auto hear = [&](const char* what) { return [&heard, what] { heard.emplace_back(what); }; };
  Project().Resolve<engine::SignalBus>()->Subscribe<ShowModuleSignal>(&listener, hear("show?"));
  Project().Resolve<engine::SignalBus>()->Subscribe<HideModuleSignal>(&listener, hear("hide?"));
  modules->ModuleAddedEvent.Add(&listener, hear("added"));
  modules->OnModuleShowEvent.Add(&listener, hear("shown"));
  modules->OnModuleHideEvent.Add(&listener, hear("hidden"));
  modules->ModuleRemoveEvent.Add(&listener, hear("removed"));

  const auto results = Show<Results>(std::make_shared<Score>(7));
  EXPECT_EQ(modules->Container->GetActiveModule().Get(), results.Get());
  EXPECT_EQ(ui->TryGetPanel<ResultsPanel>()->Args()->points, 7);

  const auto hide = modules->HideModule("Results");
  // Creating the hide changes nothing yet; it runs from the next step, which leaves the caller
  // time to chain something to it.
  EXPECT_TRUE(results->IsShowed().Value());
  Step();
  EXPECT_TRUE(hide->IsCompleted());
  EXPECT_FALSE(results);
  // The panel outlasts its module while it closes, and has to cope with having no arguments by
  // then.
  EXPECT_EQ(ui->TryGetPanel<ResultsPanel>()->Args(), nullptr);
  StepSeconds(1);
  EXPECT_THAT(ui->Panels(), testing::IsEmpty());
  EXPECT_THAT(heard, ElementsAre("show?", "added", "shown", "hide?", "hidden", "removed"));
  // Hiding a module that is not loaded throws, whereas trying to show an unknown one gives null.
  EXPECT_THROW(modules->HideModule("Results"), std::out_of_range);

  EXPECT_EQ(Show<Results>()->Args()->points, 1);
}

TEST_F(Modules, ASceneModuleBindsItsPartsInOrderAndItsStatesAndGoesWithItsScenes) {
  Start();
  const auto arena = Show<Arena>();
  EXPECT_THAT(log.TakeInfos(), ElementsAre("bind module", "bind view", "bind ui", "always 0", "shown 0"));
  engine::Container& container = Scenes::Find("Arena")->GetContainer();
  EXPECT_TRUE(container.TryResolve<IReferee>());
  // The module is bound under its type and also as Module with its name, and both lead to one
  // object.
  EXPECT_EQ(container.Resolve<Module>("Arena").Get(), container.Resolve<Arena>().Get());
  EXPECT_EQ(&container.Resolve<ArenaUi>()->GetModule(), arena.Get());
  EXPECT_TRUE(arena->Environment()->IsActive());
  EXPECT_TRUE(ui->IsShow("plain_panel"));

  Finish(modules->HideModule(*arena));
  EXPECT_FALSE(arena->Environment()->IsActive());
  // The hidden module still exists until its scenes are unloaded, and only the subscription from
  // OnInit hears the change.
  arena->round.Set(1);
  EXPECT_THAT(log.TakeInfos(), ElementsAre("always 1"));
  Step(3);
  // Both Arena and ArenaProps are gone; the one scene left is not the module's.
  EXPECT_EQ(Scenes::All().size(), 1);
  EXPECT_EQ(modules->Container->ModuleContainersCount(), 0);
}

TEST_F(Modules, OneThatStaysLoadedIsShownAgainAndAnOldHideLeavesItAlone) {
  // With load mode None the module stays loaded after a hide, so the second show returns the same
  // object with new arguments.
  Start(R"({"m_name": "Results", "m_moduleRef": "results", "m_loadMode": "None"})");
  const auto results = Show<Results>();
  const auto oldHide = modules->HideModule("Results");
  Finish(oldHide);
  Step(5);
  EXPECT_EQ(Show<Results>(std::make_shared<Score>(2)).Get(), results.Get());
  EXPECT_EQ(ui->TryGetPanel<ResultsPanel>()->Args()->points, 2);

  // Slow never finishes loading here. The completed hide is still held in oldHide, and it must not
  // act again on Results, which has been shown anew.
  modules->TryShowModule("Slow");
  StepSeconds(2);
  EXPECT_TRUE(results->IsShowed().Value());
}

TEST_F(Modules, TheValidatorIsAskedBeforeAndAfterTheLoad) {
  Start();
  EXPECT_EQ(modules->TryShowModule("Unknown"), nullptr);
  EXPECT_EQ(modules->TryShowModule("Results", std::make_shared<Score>(-1)), nullptr);
  // Arguments of the wrong type are a caller's mistake and throw, unlike a refusal, which gives
  // null.
  EXPECT_THROW(modules->TryShowModule("Results", std::make_shared<AbstractArgs>()), std::bad_cast);

  const auto score = std::make_shared<Score>(1);
  const auto show = modules->TryShowModule("Results", score);
  // The command shares this object, so the change is seen when the validator is asked again after
  // the load. The module is then loaded but not shown.
  score->points = -1;
  EXPECT_EQ(Finish(show), false);
  EXPECT_FALSE(modules->Container->GetModule("Results").IsShowed().Value());
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Sequence command failed")));
}

TEST_F(Modules, AFailedLoadEndsTheShowAndTakesTheOverlayDown) {
  Start();
  const std::pair<const char*, const char*> cases[] = {
      {"NoScene", "Nowhere"}, {"NoInstaller", "TemplateModuleInstaller"}, {"NoModule", "Module 'NoModule' not found"}};
  for (const auto& [name, reason] : cases) {
    EXPECT_EQ(Finish(modules->TryShowModule(name)), false) << name;
    EXPECT_THAT(log.TakeErrors(), Contains(HasSubstr(reason)));
    // The overlay needs time to go; left up after one failure, it would also spoil the next case.
    StepSeconds(1);
    EXPECT_FALSE(OverlayIsUp()) << name;
  }
}

TEST_F(Modules, AChainedShowHidesTheOldModuleUnderTheOverlayAndWaitsForIt) {
  Start();
  const auto results = Show<Results>();
  const auto hide = modules->HideModule("Results");
  // An unknown module is refused at once and leaves the hide free to take another one.
  EXPECT_FALSE(hide->AndShowModule("Unknown"));
  EXPECT_TRUE(hide->AndShowModule("Slow"));
  StepSeconds(0.4f);
  // The overlay comes up first, so that the old module does not vanish in plain view.
  EXPECT_TRUE(results->IsShowed().Value());
  ASSERT_TRUE(StepUntil([&] { return !results; }));

  Module& slow = modules->Container->GetModule("Slow");
  // Ends the load by hand. Even a loaded module has to wait until the overlay has been up long
  // enough.
  slow.OnAssetsLoaded(true);
  EXPECT_FALSE(slow.IsShowed().Value()) << "The overlay has only just come up";
  EXPECT_EQ(Finish(hide), true);
  EXPECT_TRUE(slow.IsShowed().Value());
  StepSeconds(1);
  EXPECT_FALSE(OverlayIsUp());
}

TEST_F(Modules, AChainedPanelTakesOverWhetherItIsNewOrAlreadyShown) {
  Start();
  // In the first round plain_panel is opened by the hide; in the second it is already shown from
  // the round before, and the hide must still finish.
  for (int round = 0; round < 2; ++round) {
    const auto results = Show<Results>();
    const auto hide = modules->HideModule("Results");
    hide->AndShowPanel("plain_panel");
    EXPECT_EQ(Finish(hide), true);
    EXPECT_FALSE(results);
    Step(5);
    EXPECT_TRUE(ui->IsShow("plain_panel"));
  }
}

TEST_F(Modules, AChainedPanelThatNeverComesFailsTheHide) {
  Start();
  const auto results = Show<Results>();
  const auto hide = modules->HideModule("Results");
  hide->AndShowPanel("no_such_panel");
  EXPECT_EQ(Finish(hide), false);
  // The hide waits for the panel before touching the module, so a panel that cannot be loaded
  // leaves the old module on screen.
  EXPECT_TRUE(results->IsShowed().Value());
  EXPECT_THAT(log.TakeErrors(), Contains(HasSubstr("no_such_panel")));
}

TEST_F(Modules, TheOverlayCanBeLeftUpForALaterOperation) {
  Start();
  // The show completes but leaves the overlay to whoever runs the hiding operation later.
  modules->TryShowModule("Results")->DontHideLoading();
  StepSeconds(2);
  EXPECT_TRUE(OverlayIsUp());
  Project().Resolve<HideLoadingOperation::Factory>()->Create()->Execute();
  StepSeconds(1);
  EXPECT_FALSE(OverlayIsUp());
}

TEST_F(Modules, NamesMustBeUnique) {
  // kOthers already has a Slow, so the name now stands twice in the list.
  Start(std::string(kResults) + R"(, {"m_name": "Slow"})");
  EXPECT_THROW(modules->IsCanShow("Slow"), std::logic_error);

  const auto results = Show<Results>();
  const engine::Ref<engine::Node> twin = Spawn(R"({"template": "results"})", &Project());
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("already registered")));
  // The twin was refused, so destroying it must not remove the entry that belongs to the first
  // module.
  twin->DestroyImmediate();
  EXPECT_EQ(&modules->Container->GetModule("Results"), results.Get());
}

struct LoadProps : InitModuleCommand<LoadProps> {
  using InitModuleCommand::InitModuleCommand;
  // Lets the command run with the scene list alone.
  bool IsDataRequired() const override { return false; }
};
struct OldLoading : Loading {
  std::shared_ptr<AbstractCommand> GetRunnable() override { return std::make_shared<SequenceCommand>(); }
};

TEST_F(Modules, TheOlderDescriptionsStillLoadAndConvert) {
  Start();
  OldLoading loading;
  LoadingModuleConfigExt::ToLoading(*modules->Loader->GetLoadModuleConfig("Arena"), loading);
  EXPECT_EQ(loading.GetLoader(true), nullptr);
  const auto config = LoadingModuleConfigExt::ToLoadingConfig(loading);
  // Converting to the old form and back must lose nothing; comparing as JSON covers all the fields
  // that are written out.
  EXPECT_EQ(engine::ToJson(*config), engine::ToJson(*modules->Loader->GetLoadModuleConfig("Arena")));

  // Given just the first of the two scenes, so ArenaProps is what it has to load.
  const auto command = Project().Create<LoadProps>(std::vector{config->Scenes().front()});
  command->Execute();
  EXPECT_EQ(Finish(command), true);
  EXPECT_TRUE(Scenes::Find("ArenaProps"));
}

}  // namespace
}  // namespace framework
