#include "engine/animation/animation_driver.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/clip_mixer.h"
#include "engine/core/global.h"
#include "engine/engine.h"

namespace engine {

/// Advances the running drivers, in the order they were enabled.
class AnimationSystem : public Object {
 public:
  AnimationSystem() { Engine::On(Phase::Animators).Add(this, &AnimationSystem::Update); }

  void Add(AnimationDriver& driver) {
    if (!std::exchange(driver.scheduled, true)) drivers.emplace_back(&driver);
  }

 private:
  /// One that is enabled on the way has its turn too, so that it is never drawn without its first pose.
  void Update() {
    for (std::size_t i = 0; i < drivers.size(); ++i) {
      AnimationDriver* driver = drivers[i];
      if (!driver || !driver->IsActiveAndEnabled()) continue;
      Guarded([&] { driver->Advance(driver->unscaledTime ? Time::UnscaledDelta() : Time::Delta()); });
    }
    std::erase_if(drivers, [](AnimationDriver* driver) {
      return !driver || !(driver->scheduled = driver->IsActiveAndEnabled());
    });
  }

  std::vector<Ref<AnimationDriver>> drivers;
};

AnimationDriver::AnimationDriver() = default;
AnimationDriver::~AnimationDriver() = default;

void AnimationDriver::Describe(Fields& fields) {
  fields("speed", speed);
  fields("unscaledTime", unscaledTime);
}

void AnimationDriver::OnEnable() { Global<AnimationSystem>().Add(*this); }

ClipMixer& AnimationDriver::Mixer() {
  if (!mixer) mixer = std::make_unique<ClipMixer>(*GetNode());
  return *mixer;
}

void AnimationDriver::SendEvents(std::span<const ClipEvent> events, double from, double to, float loopSeconds) {
  if (events.empty()) return;
  const auto passAt = [&](double time) { return loopSeconds > 0 ? std::floor(time / loopSeconds) : 0; };
  // An event on a loop's last moment is due just as the next pass begins.
  for (double pass = std::max(0.0, passAt(from) - 1); pass <= passAt(to); ++pass) {
    for (const ClipEvent& event : events) {
      const double due = pass * loopSeconds + event.time;
      if (due < from || due >= to || !GetLife().IsAlive()) continue;
      for (auto* listener : GetNode()->GetAll<IClipEventListener>()) Guarded([&] { listener->OnClipEvent(event); });
    }
  }
}

}  // namespace engine
