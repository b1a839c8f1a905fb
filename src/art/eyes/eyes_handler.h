#pragma once

#include "engine/scene/component.h"

namespace art {

class BaseEyePostProcessor;

/// Turns a character's two eyes towards a focus point in the world, late in every frame. The head, the eyes and the
/// post-processor must be set before it wakes.
class EyesHandler : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  virtual void Init(engine::Node* root);
  /// Looks straight ahead, as far as before.
  void ResetTarget();
  void SetFocusTarget(engine::Vec3 target);
  /// At 0 the eyes converge on the focus point; at 2 their lines of sight are parallel.
  void SetFocusScale(float scale);
  /// The share of the way to its direction that an eye turns in a frame.
  void SetWeight(float value) { weight = value; }
  void UpdateTargets();
  engine::Vec3 GetEyesPos() const;

  engine::Node& Transform() const { return *headRoot; }
  float FocusDistance() const { return focusDistance; }
  float Constraint() const;
  engine::Vec3 EyesPos() const { return eyesPos; }
  engine::Vec3 FocusPos() const { return focusPos; }

 private:
  void OnWake() override { UpdateTargets(); }
  void OnLateFrame() override { ApplyEyeRotations(); }
  void ApplyEyeRotations();

  engine::Ref<engine::Node> headRoot;
  engine::Ref<engine::Node> left;
  engine::Ref<engine::Node> right;
  float focusDistance = 1;
  float focusScale = 1;
  engine::Ref<BaseEyePostProcessor> eyePostProcessor;
  engine::Vec3 eyesPos;
  engine::Vec3 focusPos;
  engine::Vec3 leftFocus;
  engine::Vec3 rightFocus;
  float weight = 1;
  engine::Vec3 leftDir;
  engine::Vec3 rightDir;
};

}  // namespace art
