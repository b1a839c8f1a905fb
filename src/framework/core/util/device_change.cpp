/*
 * Polls the screen at a fixed delay and raises an event when its size or upright orientation
 * differs from the stored one. The static event accessors and the polling task share one global
 * state, so a listener can subscribe before the component has started. The loop runs until
 * destruction clears the flag.
 */
#include "framework/core/util/device_change.h"

#include "engine/core/global.h"

namespace framework {
namespace {

using engine::DeviceOrientation;

struct DeviceState {
  engine::Vec2i resolution;
  DeviceOrientation orientation = DeviceOrientation::Unknown;
  bool isAlive = true;
  engine::Event<engine::Vec2> resolutionChanged;
  engine::Event<DeviceOrientation> orientationChanged;
};

DeviceState& State() { return engine::Global<DeviceState>(); }

bool IsUpright(DeviceOrientation orientation) {
  return orientation != DeviceOrientation::Unknown && orientation != DeviceOrientation::FaceUp &&
         orientation != DeviceOrientation::FaceDown;
}

void ReportChanges(const engine::Screen& screen, DeviceState& state) {
  if (screen.size != state.resolution) {
    state.resolution = screen.size;
    state.resolutionChanged.Raise(screen.size);
  }
  // A flat or unknown reading leaves the stored orientation alone, so laying the device down and
  // lifting it the same way up raises nothing.
  if (IsUpright(screen.orientation) && screen.orientation != state.orientation) {
    state.orientation = screen.orientation;
    state.orientationChanged.Raise(screen.orientation);
  }
}

}  // namespace

engine::Event<engine::Vec2>& DeviceChange::OnResolutionChange() { return State().resolutionChanged; }
engine::Event<DeviceOrientation>& DeviceChange::OnOrientationChange() { return State().orientationChanged; }

engine::Task DeviceChange::CheckForChange() {
  const engine::Screen& screen = engine::Global<engine::Screen>();
  // The starting values are stored without an event, so the first check finds no change.
  State().resolution = screen.size;
  State().orientation = screen.orientation;
  while (State().isAlive) {
    ReportChanges(screen, State());
    co_await engine::Seconds(CheckDelay);
  }
}

void DeviceChange::OnDestroy() { State().isAlive = false; }

}  // namespace framework
