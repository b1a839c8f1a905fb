/*
 * Reads records from JSON text into a struct and checks what happens to numbers that do not fit.
 * ReadStoredRecord moves a number into the range of its field, or of its type, logs a warning and
 * returns true when it had to change something. ReadJson refuses the same text with a
 * ContentError, and so does ReadStoredRecord when a value is of the wrong kind.
 */
#include <cfloat>
#include <climits>

#include "engine/assets/fields.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A record whose fields have ranges of their own, beside others that have only their type's.
struct Tally {
  // A range applies to the numbers inside a field, too: to each element of scores and to the value
  // that level wraps.
  void Describe(Fields& fields) {
    fields("count", count, {.min = 0, .max = 100});
    fields("level", level, {.min = 1, .max = 100});
    fields("scores", scores, {.min = 0});
    fields("inner", inner);
    fields("wide", wide);
    fields("share", share);
  }
  // Its count shares the name of the outer one but has no range, which shows that a range belongs
  // to one field and not to a name.
  struct Inner {
    void Describe(Fields& fields) { fields("count", count); }
    int count = 0;
  };

  int count = 0;
  ReactiveProperty<int> level{1};
  std::vector<double> scores;
  Inner inner;
  std::int64_t wide = 0;
  float share = 0;
};

// Makes the whole record the root field, without a name, so that paths in messages start at its
// members. The field points to the tally, which has to outlive it.
Field AsField(Tally& tally) { return {"", &tally, &kFieldType<Tally>, {}}; }

class StoredRecord : public testing_support::EngineTest {};

TEST_F(StoredRecord, NumbersBeyondTheirRangeAreBroughtIntoItWithAWarningNamingRecordAndField) {
  struct Case {
    std::string text;
    std::function<bool(const Tally&)> kept;
    std::string warning;
  };
  // A stored number goes to the nearest bound: -5 to 0 and 101 to 100. Without a range the type
  // sets the bound, so 2^64 - 1 becomes INT64_MAX, and -1e300, a valid double, becomes -FLT_MAX.
  const std::vector<Case> cases{
      {R"({"count": -5})", [](auto& t) { return t.count == 0; }, "count is -5, which no game stores; it is taken as 0"},
      {R"({"count": 101})", [](auto& t) { return t.count == 100; }, "count is 101"},
      {R"({"level": {"Value": 2147483647}})", [](auto& t) { return t.level.Value() == 100; }, "level.Value is"},
      {R"({"scores": [1.5, -1e308]})", [](auto& t) { return t.scores == std::vector{1.5, 0.0}; }, "scores[1] is"},
      {R"({"wide": 18446744073709551615})", [](auto& t) { return t.wide == INT64_MAX; }, "wide is"},
      {R"({"share": -1e300})", [](auto& t) { return t.share == -FLT_MAX; }, "share is -1e+300"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.text);
    Tally tally;
    EXPECT_TRUE(ReadStoredRecord(each.text, AsField(tally), "Game.Tally"));
    EXPECT_TRUE(each.kept(tally));
    // The path names the exact place, such as scores[1] for an element or level.Value for a
    // wrapped number.
    EXPECT_THAT(log.TakeWarnings(), ElementsAre(testing::StartsWith("Game.Tally: " + each.warning)));

    // Anything that is not a stored record is refused instead.
    for (const Dialect dialect : {Dialect::Content, Dialect::Record}) {
      EXPECT_THROW(ReadJson(each.text, AsField(tally), dialect), ContentError);
    }
  }
}

TEST_F(StoredRecord, ValuesInRangeAndFieldsWithoutOneAreTakenAsTheyStand) {
  Tally tally;
  // Values at the very edge count as inside: 100, 1, the smallest 64-bit integer, and 3.4e38, just
  // below the largest float. The score of 1e12 passes because scores has no upper bound. False
  // means that nothing was changed.
  EXPECT_FALSE(ReadStoredRecord(R"({"count": 100, "level": {"Value": 1}, "scores": [0, 1e12], "inner": {"count": -7},
                       "wide": -9223372036854775808, "share": 3.4e38})",
                                AsField(tally), "Game.Tally"));
  EXPECT_EQ(tally.count, 100);
  EXPECT_EQ(tally.level.Value(), 1);
  EXPECT_THAT(tally.scores, ElementsAre(0, 1e12));
  EXPECT_EQ(tally.inner.count, -7);
  EXPECT_EQ(tally.wide, INT64_MIN);
  EXPECT_FLOAT_EQ(tally.share, 3.4e38f);
  EXPECT_THAT(log.TakeWarnings(), IsEmpty());
}

TEST_F(StoredRecord, AValueOfTheWrongKindIsStillRefused) {
  // A fraction, a string and a null have no nearest whole number or bound to stand in for them.
  // The 1e19 is smaller than the 2^64 - 1 accepted above for the same field, so here it is the
  // form of the number that is refused.
  for (const std::string text :
       {R"({"count": 1.5})", R"({"count": "7"})", R"({"scores": [null]})", R"({"wide": 1e19})"}) {
    SCOPED_TRACE(text);
    Tally tally;
    EXPECT_THROW(ReadStoredRecord(text, AsField(tally), "Game.Tally"), ContentError);
  }
}

}  // namespace
}  // namespace engine
