#pragma once

#include "engine/scene/component.h"

namespace art {

class EyesHandler;

/// Has the last word on where an eye looks: it keeps the direction inside a cone in front of the head. It sits on the
/// handler's node.
class BaseEyePostProcessor : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void OnValidate() override;

  void Init(EyesHandler* eyes);
  virtual engine::Vec3 PostProcess(engine::Vec3 eyeDir) { return ClampDirection(OnPostProcess(eyeDir)); }
  virtual engine::Vec3 OnPostProcess(engine::Vec3 eyeDir) { return eyeDir; }
  engine::Vec3 ClampDirection(engine::Vec3 dir) const;

  /// Half the cone's opening, in degrees.
  float Constraint() const { return constraint; }

 private:
  engine::Ref<EyesHandler> handler;
  float constraint = 20;
};

}  // namespace art
