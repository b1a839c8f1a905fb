/*
 * Writes small content files, loads or spawns them and checks the nodes, components and configs
 * that come out. Templates inherit from other templates and change them through overrides, while
 * components find nodes and configs by name. Faulty content has to give no asset and a single
 * error that starts with the file at fault. The fixture supplies the config "quick" and the
 * template "fighter", on which most of the tests build.
 */
#include "engine/assets/assets.h"
#include "engine/scene/template.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// The values have a gap, so Angry must be read by its name as 3 and not by its place in the list.
enum class Mood { Calm, Angry = 3 };

struct Tuning : Config {
  void Describe(Fields& fields) override {
    fields("speed", speed);
    fields("reach", reach);
  }
  float speed = 0;
  Curve reach;
};

struct Fighter : Component {
  void Describe(Fields& fields) override {
    fields("health", health);
    fields("mood", mood);
    fields("hand", hand);
    fields("tuning", tuning);
    fields("child", child);
  }
  // Checks a rule that the type of the field cannot express. The exception is turned into a logged
  // error that carries the file and the component in front of this text.
  void OnContentRead() override {
    if (health < 0) throw ContentError("health must not be negative");
  }
  int health = 0;
  Mood mood = Mood::Calm;
  Ref<Node> hand;
  std::shared_ptr<Tuning> tuning;
  TemplateOf<Fighter> child;
};

// Adds nothing of its own. It is a separate type so that content can put it in the place of a
// Fighter and keep the fields already set.
struct Champion : Fighter {};

class Content : public testing_support::EngineTest {
 protected:
  void RegisterTypes(Registry& registry) override { registry.Add<Fighter, Champion, Tuning>(); }
  void SetUp() override {
    EngineTest::SetUp();
    WriteContent("configs/quick.json", R"({"$type": "Tuning", "speed": 2, "reach": [[0, 0], [2, 4]]})");
    WriteContent("templates/fighter.json", R"({"layer": "NPC", // Comments are allowed.
      "components": {"Fighter": {"health": 100, "hand": "Hand", "tuning": "quick"}},
      "children": [{"name": "Arm", "children": [{"name": "Hand"}]}, {"name": "Hat"}]})");
  }
};

// Two instances of one template stand side by side, the second heavily changed, so anything shared
// by mistake would show in the plain one.
TEST_F(Content, InstancesInheritOverrideAndKeepToTheirOwnReferences) {
  Node* room = Spawn(R"({"children": [
    {"name": "Plain", "template": "fighter"},
    {"name": "Boss", "template": "fighter",
     "components": {"Champion": {"$replaces": "Fighter", "mood": "Angry", "tuning": {"$extends": "quick", "speed": 5}}},
     "overrides": {"Hat": null, "Hand": {"position": [1, 0, 0], "children": [{"name": "Bat"}]}}}]})");

  const Fighter* plain = room->Find("Plain")->Get<Fighter>();
  const Champion* boss = room->Find("Boss")->Get<Champion>();
  ASSERT_TRUE(boss);
  // The name "Hand" must lead to the hand in the same instance, even though the room holds two of
  // them.
  EXPECT_EQ(plain->hand->Path(), room->name + "/Plain/Arm/Hand");
  // Find skips levels: Bat lies below Arm and Hand, yet "Boss/Bat" reaches it. The reference
  // inherited from the template must point to that same, overridden Hand.
  EXPECT_EQ(boss->hand, room->Find("Boss/Bat")->Parent());
  EXPECT_EQ(boss->hand->LocalPosition(), kRight);
  EXPECT_EQ(boss->hand->Layer(), LayerByName("NPC"));
  // The health comes from the template's Fighter, the mood from the Champion that replaced it, and
  // the speed from the config written in place.
  EXPECT_EQ(std::tuple(boss->health, boss->mood, boss->tuning->speed), std::tuple(100, Mood::Angry, 5.0f));
  // The config in place names no reach, so it takes the curve of "quick", which is 1 at 0.5 on the
  // line from (0, 0) to (2, 4).
  EXPECT_FLOAT_EQ(boss->tuning->reach.Evaluate(0.5f), 1);
  // A config referred to by name alone is the shared asset itself and no copy.
  EXPECT_EQ(plain->tuning, Assets::Load<Tuning>("quick"));
  EXPECT_FALSE(room->Find("Boss/Hat"));
}

TEST_F(Content, AnOverrideLaysATemplateOverEveryChild) {
  WriteContent("templates/pair.json", R"({"children": [{"name": "Row", "children": [
    {"name": "A", "position": [1, 0, 0]}, {"name": "B", "children": [{"name": "Below"}]}]}]})");
  Node* pair = Spawn(R"({"template": "pair",
    "overrides": {"Row/*": {"template": "fighter", "components": {"Fighter": {"health": 7}}}}})");

  // The star stands for the direct children of Row. Below is one level deeper and must not become
  // a third fighter.
  ASSERT_EQ(pair->GetAllInChildren<Fighter>().size(), 2u);
  // What a child already had stays beside what the template brings: A keeps its position and B its
  // own child, while the health of 7 wins over the template's 100.
  EXPECT_EQ(pair->Find("A")->LocalPosition(), kRight);
  EXPECT_EQ(pair->Find("A")->Get<Fighter>()->health, 7);
  EXPECT_EQ(pair->Find("B")->Get<Fighter>()->hand, pair->Find("B/Hand"));
  EXPECT_TRUE(pair->Find("B/Below"));
}

TEST_F(Content, EachFaultIsOneErrorNamingTheFileAndThePlace) {
  // The places are part of the contract. In the first text the input ends after nine characters,
  // so the error points to column 10. "could be" belongs to a name that two nodes share, and
  // "needs itself" to a template that contains itself, be it through a field or through a child.
  const std::pair<std::string, std::string> cases[] = {
      {R"({"name": )", "line 1, column 10"},
      {R"([])", "expected an object"},
      {R"({"children": [{"colour": 1}]})", "children[0].colour: a node has no such member"},
      {R"({"position": [1, 2]})", "bad.position: expected a list of 3"},
      {R"({"layer": "Nowhere"})", "bad.layer"},
      {R"({"components": {"Tuning": {}}})", "no component \"Tuning\""},
      {R"({"components": {"Fighter": {"helth": 1}}})", "bad.Fighter.helth: unknown field"},
      {R"({"components": {"Fighter": {"health": 1.5}}})", "Fighter.health: expected a whole number"},
      {R"({"components": {"Fighter": {"health": -1}}})", "Fighter: health must not be negative"},
      {R"({"components": {"Fighter": {"mood": "Sad"}}})", "not one of: Calm, Angry"},
      {R"({"components": {"Fighter": {"hand": "Foot"}}})", "Fighter.hand: there is no node \"Foot\""},
      {R"({"components": {"Fighter": {"hand": "A"}}, "children": [{"name": "A"}, {"name": "A"}]})", "could be"},
      {R"({"components": {"Fighter": {"tuning": "../project"}}})", "Fighter.tuning: there is no Tuning"},
      {R"({"components": {"Fighter": {"tuning": {"speed": "x"}}}})", "Fighter.tuning: speed: expected a number"},
      {R"({"components": {"Fighter": {"child": "bad"}}})", "needs itself"},
      {R"({"children": [{"template": "bad"}]})", "needs itself"},
      {R"({"template": "nobody"})", "template: there is no template"},
      {R"({"template": "fighter", "overrides": {"Foot": {}}})", "overrides.Foot"},
  };
  for (const auto& [text, problem] : cases) {
    WriteContent("templates/bad.json", text);
    EXPECT_FALSE(Assets::Load<Template>("bad")) << text;
    // ElementsAre with one matcher also demands that no second error follows from the first.
    EXPECT_THAT(log.TakeErrors(), ElementsAre(AllOf(StartsWith("templates/bad.json: "), HasSubstr(problem))));
  }
}

TEST_F(Content, AnInheritedFaultNamesTheFileThatHasIt) {
  WriteContent("templates/base.json", R"({"components": {"Fighter": {"helth": 1}}})");
  WriteContent("templates/derived.json", R"({"children": [{"template": "base"}]})");
  EXPECT_FALSE(Assets::Load<Template>("derived"));
  // The file that was asked for is derived.json, but the error must lead to the one that has to be
  // corrected.
  EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith("templates/base.json: base.Fighter.helth")));
}

TEST_F(Content, CatalogueNamesLeadToOneAssetThatIsReleasedWhenUnused) {
  WriteContent("catalogue/test.json", R"([{"key": "fighter", "id": "f00d", "address": "Hero", "labels": ["Few"]}])");
  std::weak_ptr<Template> released;
  {
    const auto byId = Assets::LoadAsync<Template>("f00d");
    const auto labelled = Assets::LocateLabel("Few");
    // The asset arrives with a step, not within the call.
    EXPECT_FALSE(byId.IsDone());
    Step();
    // The handles still hold the template, so this release must spare it.
    Assets::ReleaseUnused();
    // The id and the address are two names for one catalogue entry, so both have to give the same
    // object.
    EXPECT_EQ(byId.Result(), Assets::Load<Template>("Hero"));
    EXPECT_EQ(labelled.Result().at(0).key, "fighter");
    released = byId.Result();
  }
  // The strong reference ends with this statement, so nothing in the test keeps the config.
  const std::weak_ptr<Tuning> dependency = Assets::Load<Tuning>("quick");
  // A single call has to drop the template together with the config that its Fighter refers to.
  Assets::ReleaseUnused();
  EXPECT_TRUE(released.expired() && dependency.expired());
  EXPECT_FALSE(Assets::Find<Template>("nobody"));
}

}  // namespace
}  // namespace engine
