/*
 * Checks which level a catalogue gives for an index, above all past the end of the list, where a
 * repeat policy chooses. Make writes a catalogue from a string of letters and loads it, and Play
 * turns a run of indexes back into letters, so whole sequences compare as text. The bag policy
 * also keeps its state in Preferences, which the tests write and read directly.
 */
#include "framework/game_core/levels/levels_config.h"

#include "engine/assets/assets.h"
#include "engine/core/global.h"
#include "engine/core/random.h"
#include "engine/platform/preferences.h"
#include "framework/game_core/game_core_types.h"
#include "support/engine_test.h"

namespace framework {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class LevelsConfigTest : public testing_support::EngineTest {
 protected:
  void RegisterTypes(engine::Registry& registry) override { RegisterGameCoreTypes(registry); }

  /// One level for each letter; capitals repeat.
  void Make(const std::string& letters, const std::string& policy = "") {
    // A new key for each call lets one test make several catalogues without reusing a name.
    const std::string key = fmt::format("catalogue{}", ++made);
    WriteContent("configs/" + key + ".json",
                 fmt::format(R"({{"$type": "LevelsConfig", "Levels": {}, "m_repeatLevelsConfig": {}}})", List(letters),
                             policy.empty() ? "null" : R"({"$type": ")" + policy + "\"}"));
    config = engine::Assets::Load<LevelsConfig>(key);
  }
  // For example, "aB" gives two entries, a with repeat_level false and B with true; each has a
  // sublevel.
  static std::string List(const std::string& letters) {
    std::string list;
    for (const char letter : letters) {
      list += fmt::format(R"({}{{"level_id": "{}", "repeat_level": {}, "sublevel_ids": ["x"]}})",
                          list.empty() ? "" : ",", letter, std::isupper(letter) != 0);
    }
    return "[" + list + "]";
  }
  std::string Play(int first, int count) const {
    std::string played;
    for (int index = first; index < first + count; ++index) played += config->GetLevelConfig(index).LevelId;
    return played;
  }
  static engine::Preferences& Store() { return engine::Global<engine::Preferences>(); }

  std::shared_ptr<LevelsConfig> config;
  int made = 0;
};

TEST_F(LevelsConfigTest, RepeatableLevelsTakeTurnsPastTheEnd) {
  for (const char* policy : {"", "RepeatQueueLevelsConfig"}) {
    Make("abCdE", policy);
    // Indexes -1 to 7: -1 is clamped to a, 0 to 4 walk the list, then 5, 6 and 7 alternate between
    // the capitals as C, E, C.
    EXPECT_EQ(Play(-1, 9), "aabCdECEC");
    Make("abc", policy);
    EXPECT_EQ(Play(3, 4), "abca") << "with none marked, all repeat";
  }
}

TEST_F(LevelsConfigTest, TheRandomPolicyDependsOnTheIndexAlone) {
  Make("aBCD", "RepeatRandomLevelsConfig");
  const engine::RandomGenerator before = engine::Random();
  const std::string played = Play(4, 40);
  // Choosing a level must leave the shared generator as it was, and moving that generator on must
  // not change the choice.
  EXPECT_EQ(engine::Random(), before);
  engine::Random().Next();
  EXPECT_EQ(Play(4, 40), played);
  EXPECT_THAT(std::set(played.begin(), played.end()), ElementsAre('B', 'C', 'D'));
}

TEST_F(LevelsConfigTest, TheBagGivesEveryLevelOnceAndNoneTwiceInARow) {
  Make("aBCD", "RepeatRandomUniqueLevelsConfig");
  std::string played;
  // Indexes 4 to 63 make 60 draws, which is 20 full bags of three.
  for (int index = 4; index < 64; ++index) {
    played += Play(index, 1);
    EXPECT_EQ(Play(index, 1).back(), played.back()) << "asking again draws nothing";
  }
  // This also covers the seam between two bags, where the last of one could equal the first of the
  // next.
  EXPECT_EQ(std::ranges::adjacent_find(played), played.end()) << played;
  for (std::size_t i = 0; i < played.size(); i += 3) {
    EXPECT_TRUE(std::ranges::is_permutation(played.substr(i, 3), std::string("BCD"))) << played;
  }
  Make("aB", "RepeatRandomUniqueLevelsConfig");
  // With a single repeatable level, a repeat cannot be avoided.
  EXPECT_EQ(Play(2, 3), "BBB");
}

TEST_F(LevelsConfigTest, TheBagIsStoredAndRefilledIfItMakesNoSense) {
  Make("ABC", "RepeatRandomUniqueLevelsConfig");
  Store().SetString("rrulc.rlik", "1,2,0");
  Store().SetInt("rrulc.rlli", 1);
  // Bag numbers are positions in ABC. The front entry 1 is also the last one drawn, so 2 comes out
  // as C, and 0,1 stays with the 1 moved behind.
  EXPECT_EQ(Play(7, 1), "C");
  EXPECT_EQ(Store().GetString("rrulc.rlik"), "0,1");
  EXPECT_EQ(Store().GetInt("rrulc.rlli"), 2);
  EXPECT_EQ(Store().GetInt("rrulc.rlll"), 7);

  for (const char* bag : {"x", "1,,2", "0,3", "-1", "99999999999"}) {
    Store().SetString("rrulc.rlik", bag);
    Store().SetInt("rrulc.rlli", 12);
    // Index 7 is marked as already answered, but by 12, which is no position among three levels,
    // so a fresh bag must be drawn. The three draws from 7 to 9 then empty it.
    Store().SetInt("rrulc.rlll", 7);
    EXPECT_TRUE(std::ranges::is_permutation(Play(7, 3), std::string("ABC"))) << bag;
  }
}

TEST_F(LevelsConfigTest, AListThatCannotBePlayedIsRefused) {
  Make("AB");
  config->SetJsonToConfig("levels_config_list", List("cD"));
  // The new list replaces AB entirely; index 2 is past its end and falls to D, the one that
  // repeats.
  EXPECT_EQ(Play(0, 3), "cDD");

  for (const char* list : {"[]", R"([{"level_id": "E"}])"}) {
    config->SetJsonToConfig("levels_config_list", list);
    EXPECT_THAT(log.TakeWarnings(), ElementsAre(HasSubstr("levels_config_list = '" + std::string(list) + "'")));
    // A refused list leaves the previous one in force.
    EXPECT_EQ(Play(0, 3), "cDD");
  }
  Make("");
  EXPECT_EQ(config, nullptr);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("empty")));
}

}  // namespace
}  // namespace framework
