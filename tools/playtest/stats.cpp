/*
 * Measures what frames cost and answers "stats" with a summary. After each frame that the session
 * reports, the meter stores the times and, if something was drawn, the renderer's counts. Taking
 * the summary starts a new period, so each answer covers the frames since the one before.
 */
#include <algorithm>
#include <numeric>

#include "engine/core/global.h"
#include "engine/physics/physics.h"
#include "engine/render/graphics.h"
#include "playtest/features.h"
#include "playtest/session.h"

namespace playtest {
namespace {

Json Summarize(std::vector<double> milliseconds) {
  // Stands in for an empty period, which would otherwise divide by zero and have no last element.
  if (milliseconds.empty()) milliseconds.push_back(0);
  std::ranges::sort(milliseconds);
  const auto rounded = [](double time) { return std::round(time * 1000) / 1000; };
  const std::size_t count = milliseconds.size();
  // The p99 index rounds up to a whole rank, counted from zero: 100 values give 9899 / 100 = 98,
  // the 99th smallest, and a single value gives 98 / 100 = 0. It relies on the sort above.
  return {{"mean", rounded(std::reduce(milliseconds.begin(), milliseconds.end()) / static_cast<double>(count))},
          {"p99", rounded(milliseconds[(count * 99 - 1) / 100])},
          {"max", rounded(milliseconds.back())}};
}

// Keeps two decimals: 7 calls over 3 frames give 2.33. A period without drawn frames gives 0.
double MeanOf(long long sum, int count) {
  return count == 0 ? 0 : std::round(static_cast<double>(sum) / count * 100) / 100;
}

class CostMeter {
 public:
  void Add(const engine::FrameCost& cost) {
    // The solver's time is a running total, so a frame's share is the difference from the previous
    // reading, turned into milliseconds below.
    const double solverBefore = std::exchange(solverSeconds, engine::Physics::SecondsInSolver());
    period.simulation.push_back(cost.simulation);
    period.simulationCpu.push_back(cost.simulationCpu);
    period.physics.push_back((solverSeconds - solverBefore) * 1000);
    period.drawing.push_back(cost.drawing);
    // A frame that was not drawn keeps its zero in the drawing times, but must not reach the
    // counts: meanDrawCalls is divided by drawnFrames alone.
    if (cost.drawing == 0) return;
    const auto drawn = engine::Global<engine::Graphics>().Stats();
    period.maxDrawCalls = std::max(period.maxDrawCalls, drawn.drawCalls);
    period.drawCalls += drawn.drawCalls;
    ++period.drawnFrames;
    period.maxTriangles = std::max(period.maxTriangles, drawn.triangles);
    period.uploads += drawn.uploads;
  }

  Json Take() {
    const Period ended = std::exchange(period, {});
    return {{"frames", ended.simulation.size()},
            {"simulation", Summarize(ended.simulation)},
            {"simulationCpu", Summarize(ended.simulationCpu)},
            {"physics", Summarize(ended.physics)},
            {"drawing", Summarize(ended.drawing)},
            {"maxDrawCalls", ended.maxDrawCalls},
            {"meanDrawCalls", MeanOf(ended.drawCalls, ended.drawnFrames)},
            {"maxTriangles", ended.maxTriangles},
            {"uploads", ended.uploads}};
  }

 private:
  struct Period {
    std::vector<double> simulation;
    std::vector<double> simulationCpu;
    std::vector<double> physics;
    std::vector<double> drawing;
    int maxDrawCalls = 0;
    /// Over the frames that were drawn.
    long long drawCalls = 0;
    int drawnFrames = 0;
    int maxTriangles = 0;
    int uploads = 0;
  };

  Period period;
  // Kept outside Period so that Take does not reset it; otherwise the next frame would be charged
  // with the solver's whole total.
  double solverSeconds = 0;
};

}  // namespace

void AddStats(Session& session) {
  // Shared by the hook and the command, which both outlive this function and must see the same
  // period.
  const auto meter = std::make_shared<CostMeter>();
  session.afterFrame.push_back([meter](const engine::FrameCost& cost) { meter->Add(cost); });
  session.AddCommand("stats", [meter](const Arguments&) { return meter->Take(); });
}

}  // namespace playtest
