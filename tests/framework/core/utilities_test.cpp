/*
 * Pins down the results of small helpers: seeded shuffles, number and name formatting, curves,
 * subscriptions, device changes, bounds, singletons and the connection probe. The pure functions
 * are compared with fixed values in tables. The others run in the engine fixture, where a test
 * changes shared engine state, steps frames and then looks at what was heard, logged or left in
 * the scene. Some effects are expected at once and others after a step, so the place of each step
 * matters.
 */
#include <cmath>

#include "engine/core/global.h"
#include "engine/platform/debug_overlay.h"
#include "engine/platform/http.h"
#include "framework/core/extensions/layers.h"
#include "framework/core/extensions/network_extension.h"
#include "framework/core/extensions/vector_extension.h"
#include "framework/core/util/array_ext.h"
#include "framework/core/util/device_change.h"
#include "framework/core/util/predictable_random.h"
#include "framework/core/util/root_singleton_manager.h"
#include "framework/core/util/scene_object_tools.h"
#include "framework/core/util/string_utils.h"
#include "framework/core/util/subscribers_container.h"
#include "framework/core/util/subtractive_random.h"
#include "framework/core/util/transform_tools.h"
#include "framework/project_test.h"
#include "support/loopback_server.h"

namespace framework {
namespace {

using engine::Global;
using engine::Vec3;
using testing::ElementsAre;
using Utilities = testing_support::ProjectTest;

TEST(Shuffle, GivesTheOrdersThatStoredSeedsRelyOn) {
  SubtractiveRandom random(0);
  EXPECT_THAT((std::array{random.Next(), random.Next(), random.Next()}),
              ElementsAre(1559595546, 1755192844, 1649316166));
  const std::vector<int> array{0, 1, 2, 3, 4};
  // The order depends on the seed alone, so any change to the generator or to how its numbers are
  // used shows up here.
  EXPECT_THAT(ArrayExt::Shuffle(array, 0), ElementsAre(4, 3, 0, 2, 1));
  EXPECT_THAT(ArrayExt::Shuffle(array, 3), ElementsAre(3, 0, 4, 1, 2));
  EXPECT_EQ(ArrayExt::Shuffle(array, -3), ArrayExt::Shuffle(array, 3));
  // The sign of a seed is dropped. INT32_MIN has no positive counterpart in 32 bits, so it is
  // expected to act as INT32_MAX.
  EXPECT_EQ(ArrayExt::Shuffle(array, INT32_MIN), ArrayExt::Shuffle(array, INT32_MAX));
  // The arguments are a start and a count: 3 + 2 reaches exactly the size of 5, while 3 + 3 runs
  // past it and throws instead of being cut short.
  EXPECT_THAT(ArrayExt::SubArray(array, 3, 2), ElementsAre(3, 4));
  EXPECT_THROW(ArrayExt::SubArray(array, 3, 3), std::out_of_range);
}

// The quotient is a float, and it rounds as "{0:0.00}" rounds it in any text of the game: by its shortest decimal
// form, so that 2.675 gives 2.68 although the float lies just below it.
TEST(Texts, LargeValuesAreShortenedAndRoundedLikeEveryNumberShown) {
  using StringUtils::ToFormatedValue;
  // The unit is chosen before rounding: 999'995 is still below a million, so it becomes 999.995
  // and then "1000.00K", not "1.00M". Negative values are not shortened at all. 16'777'217 is 2^24
  // + 1, the first whole number a float cannot hold, and must still read well.
  const std::pair<std::int64_t, const char*> cases[] = {
      {999, "999"},
      {1000, "1.00K"},
      {1005, "1.01K"},
      {1500, "1.50K"},
      {2675, "2.68K"},
      {2674, "2.67K"},
      {9994, "9.99K"},
      {9995, "10.00K"},
      {999'994, "999.99K"},
      {999'995, "1000.00K"},
      {999'999, "1000.00K"},
      {1'000'000, "1.00M"},
      {2'500'000, "2.50M"},
      {2'675'000, "2.68M"},
      {16'777'217, "16.78M"},
      {-5000, "-5000"},
      {0, "0"},
  };
  for (const auto& [value, expected] : cases) EXPECT_EQ(ToFormatedValue(value), expected) << value;
  // Coins are doubles and prices ints: the first are cut towards zero, and nothing turns into a wild text.
  const std::pair<std::string, const char*> overloads[] = {
      {ToFormatedValue(999.9), "999"},
      {ToFormatedValue(2675.9), "2.68K"},
      {ToFormatedValue(-0.9), "0"},
      {ToFormatedValue(std::nan("")), "0"},
      {ToFormatedValue(2'147'483'647), "2147.48M"},
      {ToFormatedValue(-2'147'483'647 - 1), "-2147483648"},
  };
  for (const auto& [actual, expected] : overloads) EXPECT_EQ(actual, expected);
}

TEST(Texts, AreShortenedCutAndRecased) {
  using namespace StringUtils;
  // The numbers given to ReplaceSubstr are a start and an end that is not included: 1 and 3 take
  // out "bc". The prefix and suffix helpers take the text first, so "m_" stays whole when "m_name"
  // is to be removed from it. In a run of capitals the last one opens the next word, as in
  // "html-parser-ui". A colour part of 0.5 gives 127.5 and is written as 80, and alpha is left
  // out.
  const std::pair<std::string, const char*> cases[] = {
      {ReplaceSubstr("abcdef", 1, 3, "XYZ"), "aXYZdef"},
      {RemoveSuffix("MenuPanel", "panel"), "MenuPanel"},
      {RemoveSuffix("MenuPanel", "panel", Comparison::IgnoreCase), "Menu"},
      {RemovePrefix("m_", "m_name"), "m_"},
      {RemovePrefix("m_name", "m_"), "name"},
      {PascalToKebabCase("PascalToKebabCase "), "pascal-to-kebab-case"},
      {PascalToKebabCase("HTMLParserUI"), "html-parser-ui"},
      {VectorExtension::ToFullString(engine::Vec2(0.123456f, 2)), "(0.123456, 2)"},
      {VectorExtension::ToFullColoredString(Vec3(1, 2, 3), {1, 0.5f, 0, 0}, "p"),
       "<color=#FF8000>[p (1, 2, 3)]</color>"},
  };
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(Bezier, BendsTowardsTheMiddlePointAndStopsAtItsEnds) {
  // Halfway, the ends weigh a quarter each and the middle point a half: x = 0.5 * 4 + 0.25 * 8 =
  // 4, y = 0.5 * 8 = 4, z = 0.25 * 4 = 1. A t outside 0 to 1 gives the nearer end.
  const auto at = [](float t) { return VectorExtension::GetBezierCurvePoint({0, 0, 0}, {4, 8, 0}, {8, 0, 4}, t); };
  EXPECT_EQ(at(-1), Vec3(0));
  EXPECT_EQ(at(0.5f), Vec3(4, 4, 1));
  EXPECT_EQ(at(2), Vec3(8, 0, 4));
}

TEST_F(Utilities, SubscriptionsAreFreedByKey) {
  engine::ReactiveProperty<int> value;
  SubscribersContainer subscribers;
  std::string heard;
  // A handler is called as soon as it subscribes, which gives "abc" before any change. Freeing
  // Show drops a and c, so the first Set() adds one more b and the second, after everything is
  // freed, adds nothing.
  subscribers.Subscribe(value, &owner, [&] { heard += 'a'; }, SubscriptionStage::Show);
  subscribers.Subscribe(value, &owner, [&] { heard += 'b'; }, SubscriptionStage::Inactive);
  subscribers.Subscribe(value, &owner, [&] { heard += 'c'; }, SubscriptionStage::Show);
  subscribers.FreeSubscribers(SubscriptionStage::Show);
  value.Set(1);
  EXPECT_FALSE(subscribers.IsEmpty());
  subscribers.FreeAllSubscribers();
  value.Set(2);
  EXPECT_EQ(heard, "abcb");
  EXPECT_TRUE(subscribers.IsEmpty());
}

TEST_F(Utilities, APredictableScopeRepeatsItselfAndDisturbsNobody) {
  const auto draw = [] {
    // While the scope lives, the shared generator runs from seed 5; its end puts the former state
    // back.
    const PredictableRandom scope(5);
    return engine::Random().Next();
  };
  const auto first = draw();
  // Moves the shared generator on, so that an equal second draw can come from the seed alone and
  // not from a state left behind.
  engine::Random().Next();
  const engine::RandomGenerator before = engine::Random();
  EXPECT_EQ(draw(), first);
  EXPECT_EQ(engine::Random(), before);
}

TEST_F(Utilities, DeviceChangesAreReportedButNotLyingFlat) {
  std::vector<std::string> heard;
  DeviceChange::OnResolutionChange().Add(&owner,
                                         [&](engine::Vec2 size) { heard.push_back(std::to_string(int(size.x))); });
  DeviceChange::OnOrientationChange().Add(&owner, [&](auto turned) { heard.emplace_back(engine::EnumName(turned)); });
  Spawn(R"({"components": {"DeviceChange": {}}})");
  Step();
  Global<engine::Screen>().Resize({800, 600});
  StepSeconds(1);
  // FaceUp says nothing about how the picture is turned, so it must not reach the handler.
  Global<engine::Screen>().orientation = engine::DeviceOrientation::FaceUp;
  StepSeconds(1);
  EXPECT_THAT(heard, ElementsAre("800", "LandscapeLeft"));
}

TEST_F(Utilities, BoundsCoverActiveMeshesAndLayersReachInactiveOnes) {
  engine::Node* model = Spawn(R"({"position": [0, 10, 0], "children": [
      {"position": [-1, 0, 0], "components": {"MeshRenderer": {"mesh": "box"}}},
      {"position": [2, 0, 0], "components": {"MeshRenderer": {"mesh": "box"}}},
      {"position": [9, 0, 0], "active": false, "components": {"MeshRenderer": {"mesh": "box"}}}]})");
  // The two active boxes are one unit wide and stand at x = -1 and x = 2, so together they span
  // -1.5 to 2.5, with the centre at 0.5. The inactive box at 9 would pull the centre away.
  const engine::Bounds bounds = SceneObjectTools::GetObjectBounds(*model);
  EXPECT_EQ(bounds.Center(), Vec3(0.5f, 10, 0));
  // The bounds are 4 wide and the target is 2, so the widest side decides: 2 / 4 = 0.5.
  EXPECT_EQ(TransformTools::Calculate3DObjectScale(bounds, engine::Bounds::FromCenter({}, Vec3(2))), 0.5f);

  Layers::SetLayerOnAll(*model, Layers::UI3D_INDEX());
  EXPECT_EQ(engine::LayerName(model->Child(2)->Layer()), "UI3D");

  TransformTools::RemoveAllChildren(*model);
  // The removed children no longer count for the bounds at once, although they leave the child
  // list only with the next step.
  EXPECT_EQ(SceneObjectTools::GetObjectBounds(*model).max, Vec3(0));
  Step();
  EXPECT_EQ(model->ChildCount(), 0);
}

struct Weather : RootSingletonManager<Weather> {};

TEST_F(Utilities, ARootSingletonLeavesItsParentAndRemovesLaterOnes) {
  engine::Node* first = engine::Node::Create("first", engine::Node::Create("parent"));
  first->Add<Weather>();
  const engine::Ref<engine::Node> second = engine::Node::Create("second");
  second->Add<Weather>();
  // The later node is gone right after Add(), with no step in between. The first keeps its place
  // as the instance, and its path shows that it now stands at the root under the name of its
  // class.
  EXPECT_FALSE(second);
  EXPECT_EQ(Weather::Instance()->GetNode(), first);
  EXPECT_EQ(first->Path(), "Weather");
}

TEST_F(Utilities, TheCrashTestThrowsEvery61Frames) {
  Boot();
  Global<engine::DebugOverlay>().Option("TestCrash").press();
  Step(61);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::HasSubstr("test exception please ignore")));
  // One further frame is enough for another error; TakeErrors() has already emptied the log of the
  // first.
  Step();
  EXPECT_THAT(log.TakeErrors(), testing::SizeIs(1));
}

TEST_F(Utilities, TheConnectionProbeFollowsThePage) {
  using testing_support::LoopbackServer;
  const LoopbackServer server(
      [](const std::string& path) { return LoopbackServer::Reply(path == "/up" ? 200 : 503, "x"); });
  for (const std::string& url : {server.Url("/up"), server.Url("/down"), std::string()}) {
    // The config is written anew before each probe, since the address to ask is read from it.
    WriteContent("configs/NetworkConfig.json", R"({"$type": "NetworkConfig", "probeUrl": ")" + url + "\"}");
    std::optional<bool> online;
    NetworkExtension::CheckInternetConnection({&owner, [&](bool answer) { online = answer; }});
    // Wait() gives the request up to a tenth of a second per poll; the comma drops its result, and
    // the condition is whether an answer has come.
    StepUntil([&] { return Global<engine::Http>().Wait(0.1f), online.has_value(); });
    EXPECT_EQ(online, url.ends_with("/up")) << url;
  }
  // Three probes make two requests, so one of the answers was given without asking the server.
  EXPECT_EQ(server.Requests(), 2);
}

}  // namespace
}  // namespace framework
