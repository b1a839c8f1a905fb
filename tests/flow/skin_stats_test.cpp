/*
 * Tests how a skin's stat is compared with another and how its bar shows the result, first through
 * the static comparison and then on a bar spawned from the game's own template.
 */
#include "app/app_types.h"
#include "flow/screens/skins/skin_stats_widget.h"
#include "support/engine_test.h"

namespace flow {
namespace {

using enum ESkinStatsCompareState;

class SkinStats : public testing_support::EngineTest {
 protected:
  void RegisterTypes(engine::Registry& registry) override { app::RegisterAppTypes(registry); }
};

TEST_F(SkinStats, GainsAreMeasuredAgainstTheOldValueAndLossesAgainstTheNew) {
  // From 10 to 15 is a gain of 5 on the old 10, or 50%, and gives ToUp; 14 is 40% and gives Up.
  // Losses divide by the new value, so 14 to 10 is 40% and Low.
  const std::tuple<float, float, ESkinStatsCompareState> cases[] = {{0, 0, None},    {1, 0, ToUp},  {15, 10, ToUp},
                                                                    {14, 10, Up},    {10, 10, Low}, {10, 14, Low},
                                                                    {10, 15, ToLow}, {0, 1, ToLow}};
  for (const auto& [current, old, state] : cases) {
    EXPECT_EQ(SkinStatsWidget::CompareStats(current, old), state) << current << " against " << old;
  }
}

TEST_F(SkinStats, ABarLightsItsShareOfSegmentsWhicheverWayItsRangeRuns) {
  engine::Node* bar = Spawn(R"({"template": "ui/skins/stat_bar"})");
  const auto lit = [&](float value, float min, float max, ESkinStatsCompareState state) {
    // Counts the segments coloured like the first, which assumes that the first is lit.
    bar->Get<SkinStatsValuesView>()->UpdateView(value, min, max, state);
    const auto segments = bar->Find("Segments")->GetAllInChildren<engine::Image>();
    return std::ranges::count(segments, segments[0]->color, &engine::Image::color);
  };
  EXPECT_EQ(lit(-5, 0, 8, None), 1);
  EXPECT_EQ(lit(3, 0, 8, ToLow), 2);
  EXPECT_TRUE(bar->Find("Low")->IsActive() && bar->Find("Lower")->IsActive());
  // The range runs from 8 down to 0, so 2 is three quarters along it.
  EXPECT_EQ(lit(2, 8, 0, Up), 4);
  EXPECT_TRUE(bar->Find("Up")->IsActive());
  EXPECT_FALSE(bar->Find("Upper")->IsActive() || bar->Find("Low")->IsActive());
}

}  // namespace
}  // namespace flow
