/*
 * Runs a project's start-up from the boot scene to the main module, and the geo lookup against a
 * local server. StartUp writes scenes and configs, boots, and then starts the controller's routine
 * itself, so each test can change records or switches in between. Geo sends one request per LookUp
 * and compares the record held afterwards, which shows whether a reply was taken or ignored.
 */
#include "engine/platform/application.h"
#include "engine/platform/http.h"
#include "engine/render/camera.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "framework/modules/geo/ip_api_waiter.h"
#include "framework/modules/loading/loading_controller.h"
#include "framework/modules/loading/loading_screen_controller.h"
#include "framework/modules/loading/splash_screen_controller.h"
#include "framework/modules/registry/modules_controller.h"
#include "framework/project_test.h"
#include "framework/storage/user.h"
#include "support/loopback_server.h"

namespace framework {
namespace {

using engine::Global;
using engine::Scenes;
using testing::ElementsAre;
using testing_support::LoopbackServer;

// Holds the loading screen up until a test clears busy.
struct Main : Module, LoadingController::ILoadingWaiter {
  bool NeedWaitLoadingScreen() override { return busy; }
  bool busy = true;
};

// Registered for automatic binding, so that start-up has a record to create beside User.
struct Diary : DataModel<EmptyRecord>, IAutoBindDataModel {
  Diary() : DataModel("Game.Diary") {}
};

class StartUp : public testing_support::ProjectTest {
 protected:
  void SetUp() override {
    ProjectTest::SetUp();
    // Types and content must be in place before Boot, since the scenes and configs refer to these
    // types by name.
    Types().Add<Main>();
    IAutoBindDataModel::Register<Diary>(Types());
    WriteContent("scenes/Start.json",
                 R"({"children": [{"components": {"SceneContext": {}}}, {"template": "boot/loading_controller"}]})");
    WriteContent("scenes/Main.json", R"({"children": [{"components": {"SceneContext": {}, "Main": {}}}]})");
    WriteContent("configs/main.json", R"({"$type": "LoadingModuleConfig", "m_name": "Main", "m_loadMode": "LoadOnStart",
                                          "m_scenes": [{"m_name": "Main"}]})");
    // Later names a scene that is never written; start-up completes anyway, as it does not load
    // that module. The entry "main" refers to the config by its key.
    WriteModules(R"({"m_name": "Later", "m_scenes": [{"m_name": "Nowhere"}]}, "main")",
                 R"(, "m_mainModuleConfig": "main")");
    Boot("Start");
    controller = Scenes::Get<LoadingController>();
    // The screen's node is off at this point, so inactive nodes have to be searched too.
    screen = Scenes::Get<LoadingScreenController>(engine::Inactive::Include);
  }

  /// Runs start-up as far as the main module lets it.
  Main& Load() {
    // The routine runs on owner, and stepping goes on until the main scene has brought in its
    // module. With busy still true, the screen is then waiting.
    owner.Start(controller->LoadRoutine());
    StepUntil([] { return Scenes::Get<Main>(); });
    return *engine::Ref(Scenes::Get<Main>());
  }
  bool Completes() {
    return StepUntil([&] { return controller->IsLoadingComplete(); });
  }
  bool CameraIsOn() { return controller->GetNode()->GetInChildren<engine::Camera>() != nullptr; }
  std::string Percent() { return screen->GetNode()->Find("Percent")->Get<engine::Text>()->GetText(); }

  engine::Ref<LoadingController> controller;
  engine::Ref<LoadingScreenController> screen;
};

TEST_F(StartUp, TheScreenStaysWhileAModuleIsBusyAndThenTheMainModuleTakesOver) {
  Main& main = Load();
  StepSeconds(5);
  // The bar rests here for as long as the module is busy, however much time passes.
  EXPECT_EQ(Percent(), "74%");
  EXPECT_FALSE(main.IsShowed().Value());
  EXPECT_EQ(Store().GetString("Game.Diary"), "{}");
  EXPECT_EQ(Global<engine::Application>().targetFrameRate, 30);

  main.busy = false;
  ASSERT_TRUE(Completes());
  EXPECT_TRUE(main.IsShowed().Value());
  EXPECT_EQ(Percent(), "100%");
  // The controller is still usable although its boot scene is gone, which is why its camera can be
  // asked for.
  EXPECT_FALSE(Scenes::Find("Start") || screen->GetNode()->IsActive() || CameraIsOn());
}

TEST_F(StartUp, NeitherAnUnreadableRecordNorLosingTheBootSceneStopsIt) {
  // Boot has already run, but records are read later in LoadRoutine, so this unreadable text still
  // takes effect.
  Store().SetString(Project().Resolve<User>()->FullTypeName(), "?");
  Main& main = Load();
  EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::StartsWith("Error on load")));
  // The failure on User must not keep the other records from being created.
  EXPECT_TRUE(Project().Resolve<Diary>()->JustCreate);
  Scenes::UnloadAsync("Start");
  Step(2);
  main.busy = false;
  EXPECT_TRUE(Completes());
}

TEST_F(StartUp, TheBarJumpsToTheLastTargetAndEasesToTheNext) {
  screen->Initialize();
  screen->ChangeProgress(0.45f);
  screen->ChangeProgress(0.75f);
  // With a step of one millisecond, the easing adds almost nothing, so the jump to the previous
  // target shows as 45%.
  Step(1, 0.001f);
  EXPECT_EQ(Percent(), "45%");
  Step(3);
  // The accepted range is 0.46 to 0.74: the bar has left the old target but not yet reached 0.75.
  EXPECT_THAT(screen->GetNode()->GetInChildren<engine::Slider>()->Value(), testing::FloatNear(0.6f, 0.14f));
}

TEST_F(StartUp, ASplashIsWaitedFor) {
  Scenes::Get<SplashScreenController>(engine::Inactive::Include)->Initialize();
  owner.Start(controller->LoadRoutine());
  StepUntil([&] { return screen->GetNode()->IsActive(); });
  // The loading screen comes on only after the splash has had its roughly 2.5 seconds.
  EXPECT_NEAR(engine::Time::Now(), 2.5f, 0.2f);
}

TEST_F(StartUp, ItCanRunWithoutAnyScreen) {
  controller->UseCorvaneLoadings = false;
  Main& main = Load();
  EXPECT_FALSE(screen->GetNode()->IsActive());
  main.busy = false;
  EXPECT_TRUE(Completes());
}

TEST_F(StartUp, ScenesAreSwappedAndASecondControllerRemovesItself) {
  Step();
  owner.Start(controller->ChangeActiveScene("Empty"));
  Step(6);
  EXPECT_EQ(Scenes::Active().Name(), "Empty");
  owner.Start(controller->ChangeLevelScene("Start"));
  // Checked before any step: the controller's camera covers the gap while no scene is drawn, and
  // goes off after the swap.
  EXPECT_TRUE(CameraIsOn());
  Step(6);
  EXPECT_THAT(Scenes::All(), ElementsAre(Scenes::Find("Start")));
  // Loading Start again brings a second controller from the same template; the first, which
  // outlived its scene, must be the one left.
  EXPECT_THAT(Scenes::GetAll<LoadingController>(), ElementsAre(controller.Get()));
  EXPECT_FALSE(CameraIsOn());
}

using Bootstrap = testing_support::ProjectTest;

TEST_F(Bootstrap, BrokenLoaderConfigsStopTheBoot) {
  // A number stands where a list entry should be a config or a key, and Boot answers false.
  WriteModules("7");
  EXPECT_FALSE(engine->Boot("Empty"));
  EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::HasSubstr("LoaderConfigs")));
}

class Geo : public testing_support::ProjectTest {
 protected:
  /// Runs the geo waiter against one path of the server, and gives the record that the service then holds.
  std::string LookUp(const std::string& path) {
    // An empty path gives an empty address, which must lead to no request.
    Project().Resolve<IpApiConfig>()->URL = path.empty() ? "" : server.Url(path);
    const auto command = Project().Resolve<IpApiWaiter>()->GetWaiter();
    // The waiter reports true whatever the server answers, so a bad reply does not count as a
    // failed step of start-up.
    command->Then({&owner, [](bool result) { EXPECT_TRUE(result); }});
    command->Execute();
    // The comma runs Wait for its effect, giving the network up to 0.1 seconds, and tests only
    // IsCompleted.
    EXPECT_TRUE(StepUntil([&] { return Global<engine::Http>().Wait(0.1f), command->IsCompleted(); }));
    return Project().Resolve<IpApiService>()->GetGeoData().ToString();
  }

  const std::map<std::string, std::string> replies = {{"/de", R"({"country": "DE", "minAge": "16", "city": 1})"},
                                                      {"/us", R"({"country": "de", "dialogType": "ccpa"})"},
                                                      {"/html", "<html>"},
                                                      {"/null", "null"},
                                                      {"/half", R"({"country": "CN", "minAge": []})"},
                                                      {"/error", R"({"country": "CN"})"}};
  // Declared after replies, which its handler reads, so the map is built first and destroyed last.
  LoopbackServer server{[this](const std::string& path) {
    // The body for /error is well-formed, so the status alone has to get it refused.
    return LoopbackServer::Reply(path == "/error" ? 500 : 200, replies.at(path));
  }};
};

TEST_F(Geo, OnlyAGoodReplyReplacesTheRecord) {
  Boot();
  EXPECT_THAT(LookUp("/de"), testing::HasSubstr("IsInited=False")) << "The network is unreachable";
  Global<engine::Application>().networkReachable = true;
  EXPECT_THAT(LookUp(""), testing::HasSubstr("IsInited=False"));
  // Neither the lookup without a network nor the one without an address got as far as the server.
  EXPECT_EQ(server.Requests(), 0);

  const std::string germany = LookUp("/de");
  EXPECT_EQ(
      germany,
      "[PrivacyPoliceGeoData IsInited=True InEu=True InCn=False Country=DE InCalifornia=False DialogType= MinAge=16]");
  // /half is valid JSON with a wrong type in minAge; its country must not be taken over either, so
  // a reply counts whole or not at all.
  for (const char* path : {"/html", "/null", "/half", "/error"}) EXPECT_EQ(LookUp(path), germany) << path;
  // The lower-case "de" is not matched as an EU country, and ccpa is what sets InCalifornia.
  // MinAge is empty because the reply replaces the record instead of merging into it, so the
  // earlier 16 is gone.
  EXPECT_THAT(LookUp("/us"),
              testing::EndsWith("InEu=False InCn=False Country=de InCalifornia=True DialogType=ccpa MinAge=]"));
}

}  // namespace
}  // namespace framework
