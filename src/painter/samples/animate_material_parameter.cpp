/*
 * Runs one endless routine that writes an eased value to a material parameter once a frame, from
 * one end to the other and back, until the component is disabled.
 */
#include "painter/samples/animate_material_parameter.h"

namespace painter {

void AnimateMaterialParameter::Describe(engine::Fields& fields) {
  fields("renderer", renderer);
  fields("parameterName", parameterName);
  fields("from", from);
  fields("to", to);
  fields("time", time);
  fields("curve", curve);
}

void AnimateMaterialParameter::StartSwinging() {
  // Both `OnEnable` and `OnStart` come here; the check keeps a second routine from writing the
  // same parameter.
  if (!routine.IsRunning()) routine = Start(SwingForever());
}

engine::Task AnimateMaterialParameter::SwingForever() {
  while (true) {
    co_await Swing(from, to);
    co_await Swing(to, from);
  }
}

engine::Task AnimateMaterialParameter::Swing(float start, float end) {
  // A swing without length must still let the frame end.
  if (time <= 0) co_await engine::NextFrame();
  // With a `time` of 2, the curve is read at 0 first and at 0.25 after half a second. The loop
  // ends without waiting, so the way back writes its first value in that same frame.
  for (float remaining = time; remaining > 0; remaining -= engine::Time::Delta()) {
    const float value = engine::LerpUnclamped(start, end, curve.Evaluate((time - remaining) / time));
    engine::Ref<engine::Material>(renderer->SharedMaterial())->SetFloat(parameterName, value);
    co_await engine::NextFrame();
  }
}

}  // namespace painter
