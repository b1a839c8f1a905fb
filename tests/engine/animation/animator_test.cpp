/*
 * Runs animators and clip players on a small node tree, steps time by hand and checks states,
 * driven values and the order of callbacks. State behaviours and clip events write into one global
 * diary, which a test empties to see what happened since the last look. Graphs are JSON text,
 * mostly given inline and otherwise written as content files. An animator enters its first state
 * in the first update and starts that state at time 0, so the times expected below count from the
 * step after it.
 */
#include "engine/animation/animator.h"

#include "engine/animation/animator_graph.h"
#include "engine/animation/clip_player.h"
#include "engine/assets/assets.h"
#include "engine/core/global.h"
#include "engine/inject/container.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Diary {
  std::vector<std::string> lines;
};

// Leaves the diary empty, so a later call returns just the lines written in between.
std::vector<std::string> TakeDiary() { return std::exchange(Global<Diary>().lines, {}); }

// Records what the animator calls on it. Enter and exit go to the diary, while updates overwrite
// progress, since a line for each frame would drown the rest.
struct Diarist : StateBehaviour {
  void Describe(Fields& fields) override { fields("destroys", destroys); }
  void Inject(Container&) override { ++injections; }
  void OnStateEnter(Animator&, const StateInfo& state) override { Write("enter", state); }
  void OnStateUpdate(Animator&, const StateInfo& state) override { progress = state.normalizedTime; }
  void OnStateExit(Animator& animator, const StateInfo& state) override {
    // Written before the node is destroyed, so that the exit is on record even when the behaviour
    // takes its own animator down.
    Write("exit", state);
    if (destroys) animator.GetNode()->DestroyImmediate();
  }
  static void Write(std::string_view what, const StateInfo& state) {
    Global<Diary>().lines.push_back(fmt::format("{} {}", what, state.name));
  }

  bool destroys = false;
  int injections = 0;
  float progress = 0;
};

// The target of the tracks. Its defaults are the rest values that a fade hands back, level 5 among
// them, and label is there as a field that a number cannot drive.
struct Dial : Component, IClipEventListener {
  void Describe(Fields& fields) override {
    fields("level", level);
    fields("tint", tint);
    fields("label", label);
  }
  void OnFieldsChanged() override { ++changes; }
  void OnClipEvent(const ClipEvent& event) override { Global<Diary>().lines.push_back(event.name); }

  float level = 5;
  Color tint = kWhite;
  std::string label;
  int changes = 0;
};

// With Kind 0 neither way out of Idle holds, so an Attack has to wait. Jab has no condition and
// returns to Idle when its 0.4 seconds, divided by the speeds, are over. Swing destroys the
// animator on exit, and Calm leads to Idle from any state.
constexpr char kFighter[] = R"({
  "parameters": {"Attack": "trigger", "Calm": "trigger", "Kind": 0, "Held": false, "Pace": 1},
  "states": {
    "Idle": {"behaviours": [{"$type": "Diarist"}], "transitions": [
      {"to": "Jab", "when": "Attack && Kind == 1"}, {"to": "Swing", "when": "Attack && Kind >= 2 && !Held"}]},
    "Jab": {"seconds": 0.4, "speedParameter": "Pace", "behaviours": [{"$type": "Diarist"}],
            "transitions": [{"to": "Idle"}]},
    "Swing": {"behaviours": [{"$type": "Diarist", "destroys": true}]}
  },
  "anyState": [{"to": "Idle", "when": "Calm"}]
})";

class AnimatorTest : public testing_support::EngineTest {
 protected:
  void RegisterTypes(Registry& registry) override { registry.Add<Diarist, Dial>(); }

  void Tenths(int count) { Step(count, 0.1f); }
  // Takes the component as a JSON member, name and all, and puts it beside a Dial. The members
  // dial and arm then point into the newest tree, so a test that spawns twice loses sight of the
  // first.
  Node* SpawnWith(const std::string& component, Container* container = nullptr) {
    Node* node = Spawn(R"({"name": "Root", "children": [{"name": "Arm", "position": [1, 2, 3]}],
                           "components": {"Dial": {}, )" +
                           component + "}}",
                       container);
    dial = node->Get<Dial>();
    arm = node->Find("Arm");
    return node;
  }
  Animator* Animate(const std::string& graph, Container* container = nullptr) {
    return SpawnWith(R"("Animator": {"graph": )" + graph + "}", container)->Get<Animator>();
  }
  // Returns an animator that has just entered Jab with none of its 0.4 seconds spent. The diary is
  // emptied, so a test sees only what follows.
  Animator* JabbingFighter() {
    Animator* animator = Animate(kFighter);
    animator->SetInteger("Kind", 1);
    animator->SetTrigger("Attack");
    Step();
    TakeDiary();
    return animator;
  }

  Dial* dial = nullptr;
  Node* arm = nullptr;
};

TEST_F(AnimatorTest, ATriggerWaitsForTheUpdateInWhichItsTransitionHoldsAndIsUsedOnce) {
  Animator* animator = Animate(kFighter);
  animator->SetTrigger("Attack");
  // Setting a trigger again before it is used must not store a second use.
  animator->SetTrigger("Attack");
  Step(2);
  // The new value satisfies the condition, but transitions are tried in an update, so the state is
  // still Idle on the next line.
  animator->SetInteger("Kind", 1);
  EXPECT_TRUE(animator->IsInState("Idle"));

  // Transitions go on while time stands still; only the progress of states depends on the scale.
  Time::SetScale(0);
  Step();
  EXPECT_TRUE(animator->IsInState("Jab"));
  Time::SetScale(1);
  // One second is enough for Jab to end. Kind is still 1, so an Attack left over would show as
  // another exit from Idle.
  Tenths(10);
  EXPECT_THAT(TakeDiary(), ElementsAre("enter Idle", "exit Idle", "enter Jab", "exit Jab", "enter Idle"));
}

TEST_F(AnimatorTest, SpeedsMultiplyAndTheStateEndsAtItsExitTime) {
  Animator* animator = JabbingFighter();
  animator->speed = 0.25f;
  animator->SetFloat("Pace", 2);
  // The speeds give 0.25 * 2 = 0.5, so 0.7 seconds move the state by 0.35 of its 0.4 seconds,
  // which is 0.875. The next tenth reaches the end exactly.
  Tenths(7);
  // Behaviours come in the order of the states, so index 1 is the one of Jab.
  EXPECT_NEAR(animator->GetBehaviours<Diarist>()[1]->progress, 0.875f, 1e-4f);
  EXPECT_TRUE(animator->IsInState("Jab"));
  Tenths(1);
  EXPECT_TRUE(animator->IsInState("Idle"));
}

TEST_F(AnimatorTest, AnAnyStateTriggerInterruptsButDoesNotLingerInItsOwnState) {
  Animator* animator = JabbingFighter();
  // The second Calm arrives when Idle is already the current state. It must neither enter Idle
  // again nor stay set, or it would pull the animator out of the Jab that follows.
  for (int i = 0; i < 2; ++i) {
    animator->SetTrigger("Calm");
    Step();
  }
  animator->SetTrigger("Attack");
  Step(3);
  EXPECT_THAT(TakeDiary(), ElementsAre("exit Jab", "enter Idle", "exit Idle", "enter Jab"));
}

TEST_F(AnimatorTest, DisablingPausesAndDeactivatingStartsOverUnlessTheStateIsKept) {
  Animator* animator = JabbingFighter();
  animator->SetEnabled(false);
  // A whole second passes, more than Jab lasts, yet the diary shows no exit for it.
  Tenths(10);
  animator->SetEnabled(true);
  // The kept round has to come first, because the other one resets both the state and the
  // parameters.
  for (const bool keep : {true, false}) {
    animator->keepStateWhileInactive = keep;
    animator->GetNode()->SetActive(false);
    animator->GetNode()->SetActive(true);
    Step();
    EXPECT_EQ(animator->IsInState("Jab"), keep);
    EXPECT_EQ(animator->GetInteger("Kind"), keep ? 1 : 0);
  }
  EXPECT_THAT(TakeDiary(), ElementsAre("exit Jab", "enter Idle"));
}

TEST_F(AnimatorTest, EachAnimatorInjectsBehavioursOfItsOwn) {
  WriteContent("animators/fighter.json", kFighter);
  Container container;
  Diarist* first = Animate(R"("fighter")", &container)->GetBehaviour<Diarist>();
  Diarist* second = Animate(R"("fighter")", &container)->GetBehaviour<Diarist>();
  EXPECT_NE(first, second);
  // Had both animators shared the behaviour of the loaded graph, the second would have raised this
  // count to 2.
  EXPECT_EQ(first->injections, 1);
}

TEST_F(AnimatorTest, ABehaviourMayDestroyItsAnimator) {
  const Ref<Animator> animator = Animate(kFighter);
  animator->Play("Swing");
  Step();
  TakeDiary();
  // Calm leaves Swing, whose behaviour destroys the node during the exit. The transition must stop
  // there, so no line for entering Idle may follow, and the second step must cope with the
  // animator being gone.
  animator->SetTrigger("Calm");
  Step(2);
  EXPECT_FALSE(animator);
  EXPECT_THAT(TakeDiary(), ElementsAre("exit Swing"));
}

TEST_F(AnimatorTest, TracksSetPosesFlagsAndFieldsAndThenLeaveThemAtRest) {
  Animate(R"({"states": {"Play": {"clip": {"tracks": {
    "Arm:position.y+": [[0, 0], [0.4, 4]], "Arm:rotation": [[0, 0], [0.4, [0, 0, 360]]],
    "Arm:active": [[0, true], [0.35, false]], "scale": [[0, 0], [0.4, 1, "InQuad"]],
    "Dial.level": 9, "Dial.tint.a": [[0, 1], [0.4, 0]]}}}}})");
  Tenths(1);
  // The track drives y alone, so an x written from outside survives.
  arm->SetLocalPosition({7, 2, 3});
  Tenths(3);
  // The clip is at 0.3 of 0.4 seconds, or 0.75. The plus sign adds to the rest value, so y is 2 +
  // 0.75 * 4 = 5. The angle is blended as degrees, giving 270, although 0 and 360 are the same
  // rotation. InQuad squares the 0.75 to 0.5625.
  EXPECT_LT(glm::distance(arm->LocalPosition(), Vec3(7, 5, 3)), 1e-4f);
  EXPECT_NEAR(arm->LocalEulerAngles().z, 270, 0.1f);
  EXPECT_TRUE(arm->IsActiveSelf());
  EXPECT_NEAR(dial->GetNode()->LocalScale().z, 0.5625f, 1e-4f);
  EXPECT_EQ(dial->level, 9);
  EXPECT_LT(glm::distance(dial->tint.ToVec4(), Vec4(1, 1, 1, 0.25f)), 1e-4f);

  Tenths(2);
  EXPECT_FALSE(arm->IsActiveSelf());
  // Once the clip has run out, the fields must no longer be written, which the count of change
  // callbacks would reveal.
  const int changes = dial->changes;
  Tenths(2);
  EXPECT_GT(changes, 0);
  EXPECT_EQ(dial->changes, changes);
}

TEST_F(AnimatorTest, FadesStartFromTheShownPoseAndHandBackWhatIsNoLongerAnimated) {
  Animator* animator = Animate(R"({"states": {"Low": {"clip": {"tracks": {"Dial.level": 0, "Arm:rotation.y": 170}}},
    "High": {"clip": {"tracks": {"Dial.level": 20, "Arm:rotation.y": -170}}}, "Free": {}}})");
  Step();
  animator->CrossFade("High", 0.2f);
  Tenths(1);
  // Half of the fade from 0 to 20. The angle takes the short way from 170 to -170, through 180 and
  // not through 0.
  EXPECT_NEAR(dial->level, 10, 1e-3f);
  EXPECT_NEAR(arm->LocalEulerAngles().y, 180, 0.1f);

  // This fade begins in the middle of the other one. It starts at the shown 10 and heads for the
  // rest value 5, as Free has no track for the level: 7.5 halfway.
  animator->CrossFade("Free", 0.2f);
  Tenths(1);
  EXPECT_NEAR(dial->level, 7.5f, 1e-3f);
  Tenths(1);
  EXPECT_EQ(dial->level, 5);
  // With the fade over, the animator has let go of the field, so a value set by other code stays.
  dial->level = 3;
  Step();
  EXPECT_EQ(dial->level, 3);

  animator->Rebind();
  // Rebind shows the pose of the first state at once, without a step.
  EXPECT_EQ(dial->level, 0);
}

TEST_F(AnimatorTest, EventsComeOnceEachPassHoweverLongTheFrame) {
  Animate(R"({"states": {"Spin": {"loop": true, "events": [{"time": 0.1, "name": "end"}],
                                  "clip": {"seconds": 0.1, "events": [{"time": 0, "name": "start"}]}}}})");
  Step();
  // Starting from 0, a frame of 0.25 seconds crosses the ends at 0.1 and 0.2, and each starts a
  // new pass. That makes two ends and, with the first, three starts. The order is left open, since
  // an end and the next start fall on the same instant.
  Step(1, 0.25f);
  Step(1, 0.01f);
  EXPECT_THAT(TakeDiary(), testing::UnorderedElementsAre("start", "end", "start", "end", "start"));
}

TEST_F(AnimatorTest, BrokenGraphsAreRefusedWithTheFileAndTheFault) {
  const std::pair<std::string, std::string> cases[] = {
      {R"("transitions": [{"to": "Nowhere"}])", "Nowhere"},
      {R"("transitions": [{"to": "A", "when": "n > 0 && missing"}])", "missing"},
      {R"("transitions": [{"to": "A", "when": "n > many"}])", "from A to A"},
      {R"("speedParameter": "pace")", "pace"},
      {R"("clip": {"tracks": {"scale": [[1, 0], [0, 1]]}})", "order"},
      {R"("clip": {"tracks": {"size": 1}})", "size"},
  };
  // Each text becomes the body of state A in a graph whose one parameter is n. The load must give
  // nothing and log a single error.
  for (const auto& [state, fault] : cases) {
    WriteContent("animators/broken.json", R"({"parameters": {"n": 0}, "states": {"A": {)" + state + "}}}");
    EXPECT_FALSE(Assets::Load<AnimatorGraph>("broken"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(AllOf(HasSubstr("broken.json"), HasSubstr(fault))));
  }
}

TEST_F(AnimatorTest, TracksWithoutATargetAreLoggedOnceAndTheRestPlays) {
  Animate(
      R"({"states": {"A": {"clip": {"tracks": {"Leg:scale": 2, "Dial.label": 1, "Arm:scale": 2, "Dial.level": 1}}}}})");
  Step();
  // A target that vanishes while the clip plays is no fault of the graph, so it adds no error to
  // the two for Leg and label.
  arm->DestroyImmediate();
  Step(2);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Leg"), HasSubstr("label")));
  EXPECT_EQ(dial->level, 1);
}

TEST_F(AnimatorTest, AClipPlayerPlaysByNameAndKeepsWhatAClipHasSet) {
  auto* player = SpawnWith(R"("ClipPlayer": {"autoplay": "Fill", "clips": {
    "Fill": {"tracks": {"Dial.level": [[0, 0], [0.2, 1]]}, "events": [{"time": 0.2, "name": "full"}]},
    "Wave": {"loop": true, "tracks": {"Arm:position.x": [[0, 0], [0.4, 4]]}}}})")
                     ->Get<ClipPlayer>();
  Tenths(3);
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_THAT(TakeDiary(), ElementsAre("full"));

  player->Play("Wave");
  // An unknown name is logged and leaves the running clip alone.
  player->Play("Unknown");
  Tenths(5);
  // Wave is 0.5 seconds in, which is 0.1 into its second pass, so x is 1. The level stays at the 1
  // that Fill ended on, where an animator would have handed it back.
  EXPECT_NEAR(arm->LocalPosition().x, 1, 1e-3f);
  EXPECT_EQ(dial->level, 1);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Unknown")));
  EXPECT_THAT(TakeDiary(), IsEmpty());
}

}  // namespace
}  // namespace engine
