#pragma once

namespace engine {

/// How a motion spreads over its time. `Step` stays at the start until the time is up.
enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
  Step,
};

/// Exactly 0 up to `t` = 0 and exactly 1 from `t` = 1; in between, the back and elastic kinds overshoot.
float Evaluate(Ease ease, float t);

}  // namespace engine
