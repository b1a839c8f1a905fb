#include "framework/remote_config/remote_config.h"

#include <gtest/gtest.h>

namespace framework {
namespace {

struct Tuning : RemoteConfig {
  struct Row {
    void Describe(engine::Fields& fields) { fields("id", id); }
    int id = 0;
  };

  void Describe(engine::Fields& fields) override {
    fields("count", count, {.remote = "n"});
    fields("local", local);
    fields("seconds", seconds, {.remote = "s"});
    fields("rows", rows, {.remote = "r"});
  }
  bool AcceptsRemote(const engine::Field& candidate) const override {
    const auto* list = candidate.As<std::vector<Row>>();
    return !list || !list->empty();
  }

  int count = 1, local = 2;
  float seconds = 30;
  std::vector<Row> rows{{7}};
};

const std::string kDefaults = "n - 1 \ns - 30.0 \nr - [{\"id\":7}] \n";

TEST(RemoteConfigTest, GoodTextsReplaceTheirFields) {
  Tuning tuning;
  EXPECT_EQ(tuning.GetConfigJson(), kDefaults);
  tuning.SetJsonToConfig("n", " -12 ");
  tuning.SetJsonToConfig("s", "2.5");
  tuning.SetJsonToConfig("r", R"([{"id": 1, "unknown": true}, {}])");
  EXPECT_EQ(tuning.GetConfigJson(), "n - -12 \ns - 2.5 \nr - [{\"id\":1},{\"id\":0}] \n");
}

TEST(RemoteConfigTest, AnythingElseChangesNothing) {
  const std::pair<const char*, const char*> cases[] = {
      {"n", "x"},  {"n", "1.5"},   {"n", "2147483648"}, {"n", ""},    {"N", "5"},
      {"", "5"},   {"local", "5"}, {"s", "2,5"},        {"s", "nan"}, {"s", "1e99"},
      {"r", "  "}, {"r", "null"},  {"r", "["},          {"r", "[]"},  {"r", R"([{"id": 1}, {"id": "two"}])"}};
  for (const auto& [name, text] : cases) {
    Tuning tuning;
    tuning.SetJsonToConfig(name, text);
    EXPECT_EQ(tuning.GetConfigJson(), kDefaults) << name << "=" << text;
    EXPECT_EQ(tuning.local, 2);
  }
}

TEST(RemoteConfigTest, ANameUsedTwiceSetsBothFieldsAndCannotBeDumped) {
  struct Twins : Tuning {
    void Describe(engine::Fields& fields) override {
      Tuning::Describe(fields);
      fields("twin", twin, {.remote = "n"});
    }
    int twin = 0;
  } twins;
  twins.SetJsonToConfig("n", "4");
  EXPECT_EQ(twins.count + twins.twin, 8);
  EXPECT_THROW(twins.GetConfigJson(), std::logic_error);
}

}  // namespace
}  // namespace framework
