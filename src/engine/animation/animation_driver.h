#pragma once

#include <memory>
#include <span>

#include "engine/animation/animation_clip.h"
#include "engine/scene/component.h"

namespace engine {

class ClipMixer;

/// The base of the components that play clips. They advance in the frame's animator phase while enabled and active.
class AnimationDriver : public Component {
 public:
  AnimationDriver();
  ~AnimationDriver() override;

  void Describe(Fields& fields) override;
  int WakeOrder() const override { return kEngineOrder; }

  float speed = 1;
  bool unscaledTime = false;

 protected:
  void OnEnable() override;
  /// `seconds` is the frame's time on the chosen clock, not yet multiplied by `speed`.
  virtual void Advance(float seconds) = 0;

  ClipMixer& Mixer();
  /// Tells the node's listeners of the events from `from` up to `to`, in seconds that run on across the passes of a
  /// loop. `loopSeconds` is the length of a pass, or 0 for a clip that plays once.
  void SendEvents(std::span<const ClipEvent> events, double from, double to, float loopSeconds);

 private:
  friend class AnimationSystem;

  std::unique_ptr<ClipMixer> mixer;
  bool scheduled = false;
};

}  // namespace engine
