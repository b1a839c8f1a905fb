/*
 * Feeds texts to a config object by remote name and checks which ones replace a field and which
 * are refused. The tests set values through SetJsonToConfig and read them back from the dump of
 * GetConfigJson or from the fields themselves. A refused text has to leave the whole object as it
 * was, so the result is compared with one dump of the untouched defaults. LogWatch gathers the
 * warnings, which have to give the name, the text, the reason and the value that is kept.
 */
#include "framework/remote_config/remote_config.h"

#include <gmock/gmock.h>

#include "support/log_watch.h"

namespace framework {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

// Has one field for each way of parsing: whole number, decimal, list of objects, and a number and
// a list with limits. Remote names differ from field names, and `local` has none, so it cannot be
// set remotely and is left out of the dump.
struct Tuning : RemoteConfig {
  struct Row {
    void Describe(engine::Fields& fields) { fields("id", id); }
    int id = 0;
  };

  // The order of these calls is the order of the lines in the dump, so kDefaults has to follow it.
  void Describe(engine::Fields& fields) override {
    fields("count", count, {.remote = "n"});
    fields("local", local);
    fields("seconds", seconds, {.remote = "s", .min = 0});
    fields("rows", rows, {.remote = "r"});
    fields("chance", chance, {.remote = "c", .min = 0, .max = 100});
    fields("weights", weights, {.remote = "w", .min = 0, .max = 100});
  }
  // Judges a parsed value before it replaces the field. An empty answer means no objection; fields
  // of another type give a null list and pass.
  std::string RemoteProblem(const engine::Field& candidate) const override {
    const auto* list = candidate.As<std::vector<Row>>();
    return list && list->empty() ? "there are no rows" : "";
  }

  int count = 1, local = 2;
  float seconds = 30;
  std::vector<Row> rows{{7}};
  int chance = 15;
  std::vector<int> weights{50};
};

const std::string kDefaults = "n - 1 \ns - 30.0 \nr - [{\"id\":7}] \nc - 15 \nw - [50] \n";

TEST(RemoteConfigTest, GoodTextsReplaceTheirFields) {
  Tuning tuning;
  EXPECT_EQ(tuning.GetConfigJson(), kDefaults);
  tuning.SetJsonToConfig("n", " -12 ");
  tuning.SetJsonToConfig("s", "2.5");
  // The unknown member is passed over. The empty object gets id 0 from a new Row, not the 7 of the
  // default row that it replaces.
  tuning.SetJsonToConfig("r", R"([{"id": 1, "unknown": true}, {}])");
  tuning.SetJsonToConfig("c", "100");
  tuning.SetJsonToConfig("w", "[0, 100]");
  EXPECT_EQ(tuning.GetConfigJson(), "n - -12 \ns - 2.5 \nr - [{\"id\":1},{\"id\":0}] \nc - 100 \nw - [0,100] \n");
  // Limits belong to the range: 0 is taken here, as 100 was above.
  tuning.SetJsonToConfig("c", "0");
  tuning.SetJsonToConfig("s", "0");
  EXPECT_EQ(tuning.chance + tuning.seconds, 0);
}

TEST(RemoteConfigTest, ATextThatDoesNotParseOrIsRefusedChangesNothingAndIsNamedInAWarning) {
  const std::string number = "a whole number", decimal = "a number", json = "JSON", rows = R"([{"id":7}])";
  // Each case holds the remote name, the text, a part of the reason, and the kept value as the
  // warning prints it. 2147483648 is one more than a 32-bit int holds. In the list with id "two"
  // the first row is good, yet the list is refused as a whole.
  const std::tuple<const char*, std::string, std::string, std::string> cases[] = {
      {"n", "x", number, "1"},
      {"n", "1.5", number, "1"},
      {"n", "2147483648", number, "1"},
      {"n", "99999999999999999999", number, "1"},
      {"n", "", number, "1"},
      {"s", "2,5", decimal, "30.0"},
      {"s", "nan", decimal, "30.0"},
      {"s", "1e99", decimal, "30.0"},
      {"r", "  ", json, rows},
      {"r", "null", json, rows},
      {"r", "[{", json, rows},
      {"r", R"([{"id": 1}, {"id": "two"}])", json, rows},
      {"r", "[]", "there are no rows", rows},
      // Beyond the range that the field declares.
      {"s", "-0.5", "a number of at least 0", "30.0"},
      {"c", "101", "a whole number from 0 to 100", "15"},
      {"c", "-1", "a whole number from 0 to 100", "15"},
      {"w", "[5, 101]", "JSON of the field's type, with numbers from 0 to 100", "[50]"}};
  for (const auto& [name, text, why, kept] : cases) {
    SCOPED_TRACE(fmt::format("{}={}", name, text));
    testing_support::LogWatch log;
    Tuning tuning;
    tuning.SetJsonToConfig(name, text);
    EXPECT_EQ(tuning.GetConfigJson(), kDefaults);
    EXPECT_THAT(log.TakeWarnings(), ElementsAre(AllOf(HasSubstr(fmt::format("remote value {} = '{}'", name, text)),
                                                      HasSubstr(why), EndsWith(" keeps " + kept))));
  }
}

TEST(RemoteConfigTest, ANameThatNoFieldCarriesChangesNothingAndSaysNothing) {
  // Names are matched with their case, and the field name "local" does not stand in for a remote
  // name.
  for (const char* name : {"N", "", "local"}) {
    testing_support::LogWatch log;
    Tuning tuning;
    tuning.SetJsonToConfig(name, "5");
    EXPECT_EQ(tuning.GetConfigJson(), kDefaults);
    EXPECT_EQ(tuning.local, 2);
    EXPECT_THAT(log.TakeWarnings(), IsEmpty()) << name;
  }
}

TEST(RemoteConfigTest, ALongRefusedTextIsCutShortInTheWarning) {
  testing_support::LogWatch log;
  Tuning tuning;
  // The text has 1 + 1000 + 1 = 1002 characters, the count that the warning gives in place of the
  // rest.
  tuning.SetJsonToConfig("r", "[" + std::string(1000, ' ') + "{");
  EXPECT_THAT(log.TakeWarnings(),
              ElementsAre(AllOf(HasSubstr("remote value r = '[ "), HasSubstr("... (1002 characters)'"),
                                testing::SizeIs(testing::Lt(400)))));
}

TEST(RemoteConfigTest, ANameUsedTwiceSetsBothFieldsAndCannotBeDumped) {
  struct Twins : Tuning {
    void Describe(engine::Fields& fields) override {
      Tuning::Describe(fields);
      fields("twin", twin, {.remote = "n"});
    }
    int twin = 0;
  } twins;
  // One text reaches both fields, so the sum is 4 + 4 = 8. The name clash comes to light only in
  // the dump, which throws.
  twins.SetJsonToConfig("n", "4");
  EXPECT_EQ(twins.count + twins.twin, 8);
  EXPECT_THROW(twins.GetConfigJson(), std::logic_error);
}

}  // namespace
}  // namespace framework
