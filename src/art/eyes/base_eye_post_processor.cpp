#include "art/eyes/base_eye_post_processor.h"

#include <cmath>

#include "art/eyes/eyes_handler.h"

namespace art {

using engine::Vec2;
using engine::Vec3;

void BaseEyePostProcessor::Describe(engine::Fields& fields) {
  fields("handler", handler);
  fields("constraint", constraint);
}

void BaseEyePostProcessor::OnValidate() { Init(GetNode()->Get<EyesHandler>()); }

void BaseEyePostProcessor::Init(EyesHandler* eyes) { handler = eyes; }

Vec3 BaseEyePostProcessor::ClampDirection(Vec3 dir) const {
  const engine::Node& head = handler->Transform();
  const Vec3 local = head.InverseTransformDirection(dir);
  const float slope = std::tan(handler->Constraint() * engine::kDegToRad);
  if (glm::length(Vec2(local)) < local.z * slope) return dir;
  // The cone's edge on that side, also for a direction behind the head, which would roll the eye into the skull.
  return engine::Normalized(head.TransformDirection(Vec3(engine::Normalized(Vec2(local)) * slope, 1)));
}

}  // namespace art
