/*
 * Checks the life of nodes, components and scenes, from callback order and destruction to copying,
 * pooling and loading. Witness notes its callbacks in a global Diary, which tests read with
 * TakeDiary to compare whole sequences. Its hooks let a test act from inside a callback, and its
 * Tally routine shows by a rising count that it still runs. Tests move time on by hand with Step,
 * so work that is put off, such as Destroy or LoadAsync, shows its result after a step.
 */
#include "engine/scene/scene.h"

#include "engine/assets/assets.h"
#include "engine/core/global.h"
#include "engine/core/reactive.h"
#include "engine/inject/context.h"
#include "engine/scene/component_pool.h"
#include "engine/tween/tweens.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Diary {
  std::string text;
};

// Reads and empties the diary in one go, so the next call sees just what was written since.
std::string TakeDiary() { return std::exchange(Global<Diary>().text, {}); }

/// Writes its life cycle into the diary, and does whatever a test wants of it at any step.
class Witness : public Component {
 public:
  void Describe(Fields& fields) override { fields("friend", companion); }

  // Has no end of its own: it counts until the engine stops it, beginning with the frame after its
  // start.
  Task Tally() {
    while (true) {
      co_await NextFrame();
      ++frames;
    }
  }

  // Tests false once its target is destroyed.
  Ref<Witness> companion;
  std::map<std::string, std::function<void()>> on;
  int frames = 0;

 private:
  // The note is written before the hook runs, because the hook may destroy this component.
  void Note(const std::string& step) {
    Global<Diary>().text += GetNode()->name + "." + step + " ";
    if (on.contains(step)) on[step]();
  }
  void OnWake() override { Note("wake"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnFixedFrame() override { Note("fixed"); }
  void OnFrame() override { Note("frame"); }
  void OnLateFrame() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
};

// b starts inactive, so spawning the pair wakes a alone, though a's friend already points to b.
constexpr char kPair[] = R"({"name": "a", "components": {"Witness": {"friend": "b"}},
                             "children": [{"name": "b", "active": false, "components": {"Witness": {}}}]})";

class SceneTest : public testing_support::EngineTest {
 protected:
  void RegisterTypes(Registry& registry) override { registry.Add<Witness>(); }
  void WriteScene(const std::string& name) {
    WriteContent("scenes/tests/" + name + ".json", std::string(R"({"children": [)") + kPair + "]}");
  }
};

TEST_F(SceneTest, CallbacksComeInOrderAndOnlyOnActiveNodes) {
  Node* a = Spawn(kPair);
  EXPECT_EQ(TakeDiary(), "a.wake a.enable ");
  Step();
  EXPECT_EQ(TakeDiary(), "a.start a.fixed a.frame a.late ");

  a->SetActive(false);
  // Under an inactive parent this has no effect yet; b wakes when a comes back.
  a->Find("b")->SetActive(true);
  Step();
  EXPECT_EQ(TakeDiary(), "a.disable ");
  a->SetActive(true);
  // Destruction waits until the frame is over, so both nodes still get their frame and late calls.
  // The step's 0 leaves out the fixed call.
  a->Destroy();
  Step(1, 0);
  EXPECT_EQ(TakeDiary(),
            "a.enable b.wake b.enable b.start a.frame b.frame a.late b.late a.disable b.disable a.destroy b.destroy ");
}

TEST_F(SceneTest, AComponentMayDestroyItsOwnTreeFromAnyCallback) {
  for (const std::string step : {"start", "fixed", "frame", "late", "disable", "destroy"}) {
    const Ref<Node> a = Spawn(kPair);
    const Ref<Witness> b = a->Get<Witness>()->companion;
    // This brings b's wake and enable before the hook is set, which leaves the six steps listed
    // above.
    b->GetNode()->SetActive(true);
    b->Start(b->Tally());
    // The raw pointer is written to after the tree is destroyed, so the engine must keep the
    // component's memory until the callback returns. The check of a stops a second destruction.
    b->on[step] = [a, self = b.Get()] {
      if (a) a->DestroyImmediate();
      self->frames = 0;
    };
    Step();
    // The first step brings neither disable nor destroy, so for those two hooks this sets them
    // off.
    if (b) b->GetNode()->Destroy();
    Step();
    EXPECT_FALSE(a) << step;
    EXPECT_FALSE(b) << step;
  }
}

TEST_F(SceneTest, DelayedDestructionCountsScaledTime) {
  const Ref<Node> node = Node::Create("doomed");
  Time::SetScale(0.5f);
  node->Destroy(1);
  // At half speed a delay of 1 takes 2 real seconds. With steps of 1/30 second, 59 of them give
  // 0.98 scaled seconds and the 60th completes the 1.
  Step(59);
  EXPECT_TRUE(node);
  Step();
  EXPECT_FALSE(node);
}

TEST_F(SceneTest, OnlyRoutinesStartedWhileActiveStopOnDeactivation) {
  Witness* a = Spawn(kPair)->Get<Witness>();
  a->Start(a->Tally());
  a->StartWhileActive(a->Tally());
  Step();
  a->GetNode()->SetActive(false);
  a->GetNode()->SetActive(true);
  Step();
  // Both routines count in the first step, which makes 2, and the survivor alone adds 1 in the
  // second. A result of 4 would mean that neither had stopped.
  EXPECT_EQ(a->frames, 3);
}

TEST_F(SceneTest, ReparentingKeepsThePoseThatWasAskedFor) {
  Node* parent = Spawn(R"({"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": 2})");
  Node* child = Spawn(R"({"position": [0, 0, 1]})");
  child->SetParent(parent, Keep::LocalPose);
  // The local (0, 0, 1) is scaled to (0, 0, 2), turned to (2, 0, 0) and moved by (1, 2, 3).
  EXPECT_LT(glm::distance(child->Position(), Vec3(3, 2, 3)), 1e-5f);

  const auto version = child->PoseVersion();
  parent->SetPosition({0, 0, 0});
  EXPECT_NE(child->PoseVersion(), version);
  // Without Keep::LocalPose the world pose is kept, so the parent's scale and turn pass into the
  // child's local values.
  child->SetParent(nullptr);
  EXPECT_LT(glm::distance(child->LocalPosition(), Vec3(2, 0, 0)), 1e-5f);
  EXPECT_LT(glm::distance(child->LocalScale(), Vec3(2)), 1e-5f);
  EXPECT_LT(Angle(child->LocalRotation(), Euler(0, 90, 0)), 0.01f);

  child->SetParent(parent);
  EXPECT_THROW(parent->SetParent(child), std::logic_error);
}

TEST_F(SceneTest, ACopyPointsIntoItselfAndKeepsWhatPointsOutside) {
  Witness* a = Spawn(kPair)->Get<Witness>();
  a->companion->companion = a;
  Witness* copy = Instantiate(*a);
  EXPECT_EQ(copy->companion->GetNode()->Parent(), copy->GetNode());
  EXPECT_EQ(copy->companion->companion, copy);
  // Here b is copied alone, so a lies outside the copy and the reference stays on the original.
  EXPECT_EQ(Instantiate(*a->companion)->companion, a);
}

TEST_F(SceneTest, PoolReusesInstancesAndForgetsDestroyedOnes) {
  ComponentPool<Witness> pool([&] { return Spawn(kPair)->Get<Witness>(); });
  const Ref<Witness> first = pool.Rent();
  pool.Return(first);
  // The second return must not store the instance twice, or the two calls of Rent below would both
  // hand it out.
  pool.Return(first);
  EXPECT_FALSE(first->GetNode()->IsActive());
  EXPECT_EQ(pool.Rent(), first);
  EXPECT_NE(pool.Rent(), first);

  pool.Return(first);
  first->GetNode()->DestroyImmediate();
  // The pool now holds a destroyed instance alone and has to pass over it and make a new one.
  EXPECT_TRUE(pool.Rent()->GetNode()->IsActive());
}

TEST_F(SceneTest, HeldLoadWaitsAndASingleLoadSparesOnlyWhatIsKept) {
  WriteScene("One");
  WriteScene("Two");
  Scene* one = Scenes::Load("One", LoadSceneMode::Single);
  const Ref<Witness> lost = one->Find("a")->Get<Witness>();
  lost->Start(lost->Tally());
  const Ref<Node> kept = Node::Create("kept");
  kept->KeepAcrossScenes();
  std::vector<std::string> notices;
  // Added after One was loaded and owned by the kept node, so the listener outlives the switch and
  // hears of Two alone.
  Scenes::Loaded().Add(kept.Get(), [&](Scene& scene, LoadSceneMode) { notices.push_back(scene.Name()); });

  const auto load = Scenes::LoadAsync("Two", LoadSceneMode::Single);
  // Holds the load at kReady, with the old scene still alive, until this is set again.
  load->allowActivation = false;
  Step(3);
  EXPECT_EQ(load->progress, SceneOperation::kReady);
  EXPECT_TRUE(lost);

  load->allowActivation = true;
  Step();
  EXPECT_TRUE(load->done.Result());
  EXPECT_FALSE(lost);
  EXPECT_TRUE(kept);
  EXPECT_EQ(Scenes::Active().Name(), "Two");
  EXPECT_THAT(notices, ElementsAre("Two"));
}

TEST_F(SceneTest, UnloadingInMidDeliverySilencesAllThatTheSceneHadInFlight) {
  WriteScene("Busy");
  WriteScene("Next");
  auto* doomed = Scenes::Load("Busy", LoadSceneMode::Single)->Find("a")->Get<Witness>();
  Object outsider;
  Event<> bell;
  int calls = 0;
  // It also writes to the component, so that a call after the frame's end is a use of freed memory.
  const auto touch = [&calls, doomed] { doomed->frames = ++calls; };

  const Routine routine = doomed->Start(doomed->Tally());
  // The outsider owns this routine, but its body works on doomed, so it has to end with doomed
  // too. The same goes for the tween aimed at its node.
  const Routine borrowed = outsider.Start(doomed->Tally());
  tween::Move(doomed, doomed->GetNode(), kUp, 0.5f).OnUpdate(touch).OnComplete(touch).OnEnd(touch);
  tween::Scale(doomed, doomed->GetNode(), kUp, 0.5f).InFixedSteps().OnUpdate(touch);
  const Tween aimedAtIt = tween::Spin(&outsider, doomed->GetNode(), kUp, 5).OnComplete(touch);
  Sequence(doomed).Wait(0.5f).Call(touch);
  Timer(0.5f).Subscribe(doomed, touch);
  OnEveryFrame().Subscribe(doomed, touch);
  doomed->GetNode()->Destroy(0.5f);
  // Added first, so that the scene goes while the other two listeners are still due: doomed's must
  // be skipped, the outsider's must run. Resetting calls leaves just the touches after the unload
  // to be counted.
  bell.Add(doomed, [&] {
    Scenes::Load("Next", LoadSceneMode::Single);
    calls = 0;
  });
  bell.Add(doomed, touch);
  bell.Add(&outsider, [] { Global<Diary>().text = "delivered"; });
  // At 0.2 seconds everything set for 0.5 seconds is still pending.
  tween::After(doomed, 0.2f, [&] {
    Scenes::LoadAsync("Next", LoadSceneMode::Additive)->done.Then(doomed, touch);
    bell.Raise();
  });

  ASSERT_TRUE(StepUntil([] { return !Scenes::Find("Busy"); }));
  // A substring is enough, since the witness in Next goes on writing to the diary.
  EXPECT_THAT(TakeDiary(), HasSubstr("delivered"));
  // Runs past the moment when the pending work would have fired.
  StepSeconds(1);
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(routine.IsRunning() || borrowed.IsRunning() || aimedAtIt.IsActive());
}

TEST_F(SceneTest, AFailedLoadSaysSoAndLeavesTheOtherScenes) {
  WriteScene("One");
  Scenes::Load("One", LoadSceneMode::Single);
  // Though the mode is Single, One has to stay, so nothing may be unloaded before the new scene is
  // found.
  const auto load = Scenes::LoadAsync("../project", LoadSceneMode::Single);
  Step();
  EXPECT_FALSE(load->done.Result());
  EXPECT_TRUE(Scenes::Find("One"));
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("no scene")));
}

}  // namespace
}  // namespace engine
