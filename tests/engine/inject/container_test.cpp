/*
 * Checks how a Container builds and links services, and how scenes, signals and installers use it.
 * The first tests work on bare containers with small services that need each other. The later ones
 * write two scenes as JSON, where Room names House as its parent, and follow the services through
 * loading, ticking and unloading. Services note their steps in one global text, so their order can
 * be compared as a whole.
 */
#include "engine/inject/container.h"

#include "engine/core/global.h"
#include "engine/inject/context.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct IGreeter {
  virtual ~IGreeter() = default;
  virtual std::string Greet() = 0;
};

struct Greeter : Object, IGreeter {
  std::string Greet() override { return "hi"; }
};

struct LoudGreeter : Object, IGreeter {
  // The decorated greeter comes in through the constructor, and Greet passes through it before
  // adding its own mark.
  explicit LoudGreeter(Ref<IGreeter> inner) : inner(inner) {}
  std::string Greet() override { return inner->Greet() + "!"; }
  Ref<IGreeter> inner;
};

template <class Needed>
struct Needs : Object {
  // Inject runs on an object that already exists, which is what lets Hen and Egg need each other.
  // The same request in a constructor would never end.
  void Inject(Container& container) override { needed = container.Resolve<Needed>(); }
  Ref<Needed> needed;
};

struct Hen;
struct Egg : Needs<Hen> {};
struct Hen : Needs<Egg> {};
struct Host : Needs<IGreeter> {};
struct Party : Needs<Host> {};

struct Snake : Object {
  // Asks for itself before it exists, so the container has no object to hand back and must report
  // the circle.
  explicit Snake(Container& container) { container.Resolve<Snake>(); }
};

struct Calls {
  std::string text;
};

template <char Name>
struct Service : Object, IInitializable, ITickable, IDisposable {
  // All services append to the same text, so the entries show the order between them as well as
  // within each.
  static void Note(const char* step) { Global<Calls>().text += fmt::format("{}.{} ", Name, step); }
  void Initialize() override { Note("initialize"); }
  void Tick() override { Note("tick"); }
  void Dispose() override { Note("dispose"); }
};

struct RoomChangedSignal {};

class Lamp : public Component {
 public:
  void Describe(Fields& fields) override {
    fields("bulb", bulb);
    fields("darkSeconds", darkSeconds);
  }
  void Inject(Container& container) override { signalBus = container.Resolve<SignalBus>(); }

 private:
  // Uses the bus at once, so Inject has to come before OnWake.
  void OnWake() override { signalBus->Subscribe(this, &Lamp::OnRoomChanged); }
  void OnRoomChanged(const RoomChangedSignal&) { Start(Flicker()); }

  Task Flicker() {
    // Runs before the first wait, so the bulb is already off when Fire returns.
    bulb->SetActive(false);
    co_await Seconds(darkSeconds);
    bulb->SetActive(true);
  }

  Ref<Node> bulb;
  float darkSeconds = 0.2f;
  Ref<SignalBus> signalBus;
};

struct HouseInstaller : Installer {
  void InstallBindings(Container& container) override {
    container.DeclareSignal<RoomChangedSignal>();
    container.Bind<Service<'a'>>();
    container.Bind<Service<'b'>>();
    // The lower order puts c ahead of a and b, which keep the order they were bound in. Disposal
    // goes the opposite way, so c is last there.
    container.Bind<Service<'c'>>().Order(-1);
  }
};

class Injection : public testing_support::EngineTest {
 protected:
  void RegisterTypes(Registry& registry) override { registry.Add<Lamp, HouseInstaller>(); }
  void SetUp() override {
    EngineTest::SetUp();
    // The installer sits on the same node as the SceneContext. Room only names House as its
    // parent, and loading Room brings House in with it.
    WriteContent("scenes/House.json",
                 R"({"children": [{"components": {"SceneContext": {"installers": "*"}, "HouseInstaller": {}}}]})");
    WriteContent("scenes/Room.json", R"({"children": [
      {"components": {"Lamp": {"bulb": "Bulb"}}, "children": [{"name": "Bulb"}]},
      {"components": {"SceneContext": {"parentScene": "House"}}}]})");
  }
};

TEST_F(Injection, ChildrenShareTheirParentsServicesAndDecorations) {
  Container parent;
  Container child(&parent);
  parent.Bind<Greeter>().As<IGreeter>();
  parent.Decorate<IGreeter, LoudGreeter>();
  parent.BindValue("answer", 42);
  child.Bind<Host>();
  child.BindInstance(std::shared_ptr<Object>(std::make_shared<Greeter>())).WithInterfaces().WithId("spare");

  // The child has no plain greeter of its own, so Host gets the very object the parent hands out,
  // decoration included.
  EXPECT_EQ(child.Resolve<Host>()->needed, parent.Resolve<IGreeter>());
  EXPECT_EQ(child.Resolve<IGreeter>()->Greet(), "hi!");
  // The spare greeter is reached only by its id and is not wrapped by the parent's decoration,
  // hence no exclamation mark.
  EXPECT_EQ(child.Resolve<IGreeter>("spare")->Greet(), "hi");
  EXPECT_EQ(child.ResolveAll<IGreeter>().size(), 1u);
  EXPECT_EQ(child.TryResolveValue<int>("answer"), 42);
  EXPECT_FALSE(parent.TryResolve<Host>());
}

TEST_F(Injection, ServicesMayNeedEachOtherButNotToBeConstructed) {
  Container container;
  container.Bind<Hen>();
  container.Bind<Egg>();
  container.Bind<Snake>();
  EXPECT_EQ(container.Resolve<Hen>()->needed->needed, container.Resolve<Hen>());
  EXPECT_THAT([&] { container.Resolve<Snake>(); }, ThrowsMessage<InjectionError>(HasSubstr("Snake needs itself")));
}

TEST_F(Injection, AMissingBindingNamesTheChainEveryTime) {
  Container container;
  container.Bind<Host>();
  container.Bind<Party>();
  // The second attempt must give the same text, so a failed Resolve may not leave names behind in
  // the chain.
  for (int attempt = 0; attempt < 2; ++attempt) {
    EXPECT_THAT([&] { container.Resolve<Party>(); },
                ThrowsMessage<InjectionError>("Nothing is bound as IGreeter, needed by Party -> Host"));
  }
}

TEST_F(Injection, ASceneDrivesItsServicesInOrder) {
  Scenes::LoadAsync("House", LoadSceneMode::Additive);
  Step();
  // Unloading waits for the next step and takes effect there before the services tick again, so
  // the text holds one tick for each.
  Scenes::UnloadAsync("House");
  Step();
  EXPECT_EQ(Global<Calls>().text,
            "c.initialize a.initialize b.initialize c.tick a.tick b.tick b.dispose a.dispose c.dispose ");
}

TEST_F(Injection, SignalsReachAChildSceneUntilItIsUnloadedInMidRoutine) {
  Scene* room = Scenes::Load("Room", LoadSceneMode::Additive);
  const Ref<SignalBus> bus = Scenes::Find("House")->GetContainer().Resolve<SignalBus>();
  const Ref<Node> bulb = room->Find("Bulb");
  bus->Fire<RoomChangedSignal>();
  EXPECT_FALSE(bulb->IsActive());
  StepSeconds(0.2f);
  EXPECT_TRUE(bulb->IsActive());

  bus->Fire<RoomChangedSignal>();
  // The lamp is in the middle of its 0.2 s wait here. Its routine must not wake up to a bulb that
  // is gone, and the later signal must not reach the lamp.
  Scenes::UnloadAsync(room);
  StepSeconds(1);
  bus->Fire<RoomChangedSignal>();
  EXPECT_FALSE(bulb);

  // Calls was never declared as a signal. TryFire passes over that, while Fire throws.
  bus->TryFire<Calls>();
  EXPECT_THROW(bus->Fire<Calls>(), std::logic_error);
}

TEST_F(Injection, HooksAndExtraBindingsComeBeforeTheInstallers) {
  std::vector<std::string> steps;
  Types().beforeFirstScene.push_back(
      [&] { ProjectContext::PreInstall().Add(ProjectContext::HookOwner(), [&] { steps.push_back("pre-install"); }); });
  // Runs once for the scene that was booted. The later Load of House adds no second name.
  Types().afterFirstScene.push_back([&] { steps.push_back(Scenes::Active().Name()); });
  ASSERT_TRUE(engine->Boot("Room"));
  Scenes::Load("House", LoadSceneMode::Single, [&](Container& container, Scene&) {
    // If the bus can already be resolved, the installers have run, and bindings added here could
    // no longer come before them.
    steps.push_back(container.TryResolve<SignalBus>() ? "too late" : "extra");
  });
  EXPECT_THAT(steps, ElementsAre("pre-install", "Room", "extra"));
}

}  // namespace
}  // namespace engine
