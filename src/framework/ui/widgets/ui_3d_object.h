#pragma once

#include "engine/scene/component.h"

namespace framework {

/// How an item wants its model to be presented.
class IItemView {
 public:
  virtual ~IItemView() = default;
  /// Multiplies the scale at which it just fits.
  virtual float MultipleScale() const = 0;
  virtual bool NeedOverrideRotation() const = 0;
  /// Euler angles.
  virtual engine::Vec3 OverrideRotation() const = 0;
};

/// A slot in a panel that shows one model, scaled and centred to fit a box. The slot's children are the model's alone.
class UI3DObject final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  void ClearModel();

  // Both empty the slot first and return the model. A model with nothing to draw is destroyed at the end of the frame,
  // and so is the previous one, which is returned when none is given.
  /// Shows a copy of `source`, which may be a template's prototype, or else that node itself.
  engine::Node* Setup(engine::Node* source, bool instantiateNew = true);
  engine::Node* SetupInstance(engine::Node* model, const IItemView& view);

 private:
  /// Measures the model at that scale, and says whether there is anything to see.
  bool Measure(engine::Vec3 scale);
  void Discard();
  void Fit(float scaleFactor);
  float FittingScale() const;

  /// The box that the model has to fit, in the slot's own space.
  struct Box {
    void Describe(engine::Fields& fields);
    engine::Vec3 center;
    engine::Vec3 size;
  } m_BorderBounds;
  engine::Vec3 m_EulerAngles;

  /// In the world, before the model was fitted.
  engine::Bounds m_NewObjectBounds;
  engine::Ref<engine::Node> m_TargetTransform;
};

}  // namespace framework
