/*
 * Drives the engine one frame at a time with the time step the caller gives, and measures what the
 * frame costs. `Step` moves the wall clock, runs the simulation and marks the last picture as
 * outdated; drawing follows at once or waits for `Screenshot`, depending on the options.
 */
#include "engine/platform/scripted_host.h"

#include <chrono>
#include <ctime>

#include "engine/core/global.h"
#include "engine/platform/application.h"
#include "engine/platform/http.h"
#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "engine/render/bitmap.h"
#include "engine/render/graphics.h"

namespace engine {
namespace {

template <class Work>
double MillisecondsFor(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double ThreadMilliseconds() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

}  // namespace

ScriptedHost::ScriptedHost(const ScriptedHostOptions& options)
    : Host(options.engine, options.preferences,
           options.drawing == Drawing::Never ? nullptr : Window::OffScreen(options.screenSize)),
      drawing(options.drawing),
      startTime(options.engine.wallTime) {
  Global<Screen>().Resize(options.screenSize);
  Global<Application>().deviceLanguage = options.language;
  Global<Application>().networkReachable = options.networkReachable;
}

FrameCost ScriptedHost::Step(float seconds) {
  // Comes before the early return, so the wall clock moves even when no frame runs.
  Wait(seconds);
  cost = {};
  if (IsInBackground() || Global<Application>().quitRequested) return cost;
  if (auto* http = FindGlobal<Http>()) http->Wait(seconds);

  // The sum is rounded, not each step: three steps of 1/30 s give 100 ms, where 33 ms each would
  // give 99.
  const auto elapsed = std::chrono::round<UtcTime::duration>(std::chrono::duration<double>(elapsedSeconds));
  const double cpuBefore = ThreadMilliseconds();
  cost.simulation = MillisecondsFor([&] { engine->RunFrame(seconds, startTime + elapsed); });
  cost.simulationCpu = ThreadMilliseconds() - cpuBefore;
  pictureIsCurrent = false;
  if (drawing == Drawing::EveryFrame) Draw();
  return cost;
}

void ScriptedHost::Wait(double seconds) { elapsedSeconds += seconds; }

Bitmap ScriptedHost::Screenshot() {
  if (drawing == Drawing::Never) throw std::logic_error("Nothing is drawn without a graphics context");
  if (!pictureIsCurrent) Draw();
  return Global<Graphics>().ReadScreen();
}

// Runs at most once per frame, however many screenshots are taken. On request it comes after
// `Step` has returned its copy of `cost`, so that copy has 0 for drawing.
void ScriptedHost::Draw() {
  cost.drawing = MillisecondsFor([] {
    Guarded([] { Global<Graphics>().DrawScreen(); });
    Global<Graphics>().Finish();
  });
  pictureIsCurrent = true;
}

}  // namespace engine
