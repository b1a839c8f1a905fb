/*
 * Puts a model into a slot in three steps: place it at the slot's origin, measure its world
 * bounds, then scale and move it into the border box. Both setup methods share these steps through
 * `m_TargetTransform` and `m_NewObjectBounds`, so `Measure` has to run before `FittingScale` and
 * `Fit`.
 */
#include "framework/ui/widgets/ui_3d_object.h"

#include "engine/scene/template.h"
#include "framework/core/util/scene_object_tools.h"
#include "framework/core/util/transform_tools.h"

namespace framework {

void UI3DObject::Box::Describe(engine::Fields& fields) {
  fields("center", center);
  fields("size", size);
}

void UI3DObject::Describe(engine::Fields& fields) {
  fields("m_BorderBounds", m_BorderBounds);
  fields("m_EulerAngles", m_EulerAngles);
}

void UI3DObject::ClearModel() { TransformTools::RemoveAllChildren(*GetNode()); }

engine::Node* UI3DObject::Setup(engine::Node* source, bool instantiateNew) {
  ClearModel();
  if (!source) return m_TargetTransform;

  if (instantiateNew) {
    m_TargetTransform = engine::Instantiate(*source, GetNode());
  } else {
    // Keeping the world pose recalculates the node's local scale under the slot, and that is the
    // scale measured below. A copy is measured at the source's own local scale instead.
    source->SetParent(GetNode(), engine::Keep::WorldPose);
    m_TargetTransform = source;
  }
  if (Measure(source->LocalScale())) {
    Fit(FittingScale());
  } else {
    Discard();
  }
  return m_TargetTransform;
}

engine::Node* UI3DObject::SetupInstance(engine::Node* model, const IItemView& view) {
  ClearModel();
  if (!model) return m_TargetTransform;

  model->SetParent(GetNode(), engine::Keep::LocalPose);
  m_TargetTransform = model;
  // The model's own scale is replaced by 1 here, unlike in `Setup`.
  if (Measure(engine::Vec3(1))) {
    Fit(FittingScale() * view.MultipleScale());
    // The override replaces `m_EulerAngles` after the fit, so scale and position come from the
    // bounds measured with `m_EulerAngles`.
    if (view.NeedOverrideRotation()) model->SetLocalEulerAngles(view.OverrideRotation());
  } else {
    engine::LogError("Not found any renderer on {0} - so just remove it", model->name);
    Discard();
  }
  return model;
}

bool UI3DObject::Measure(engine::Vec3 scale) {
  m_TargetTransform->SetLocalPose({}, engine::Euler(m_EulerAngles), scale);
  m_NewObjectBounds = SceneObjectTools::GetObjectBounds(*m_TargetTransform);
  // One non-zero axis is enough, so a flat model counts as visible.
  return m_NewObjectBounds.Size() != engine::Vec3();
}

void UI3DObject::Discard() {
  // Destruction waits until the end of the frame, so switching the node off hides it at once.
  m_TargetTransform->SetActive(false);
  m_TargetTransform->Destroy();
}

float UI3DObject::FittingScale() const {
  // The bounds are in world space, so the box is taken there too. A rotated or mirrored slot can
  // turn components negative, hence the absolute value.
  const engine::Vec3 size = glm::abs(engine::TransformVector(GetNode()->LocalToWorld(), m_BorderBounds.size));
  return TransformTools::Calculate3DObjectScale(m_NewObjectBounds, engine::Bounds::FromCenter({}, size));
}

// Scaling about the slot's origin also moves the model's centre. With the centre at 2, a factor of
// 3 and the box centred at 10, the position is 10 - 2 * 3 = 4, which puts the centre at 10. The
// factor multiplies the current scale, so this may run only once per measurement.
void UI3DObject::Fit(float scaleFactor) {
  const engine::Vec3 modelCenter = GetNode()->InverseTransformPoint(m_NewObjectBounds.Center());
  m_TargetTransform->SetLocalScale(m_TargetTransform->LocalScale() * scaleFactor);
  m_TargetTransform->SetLocalPosition(m_BorderBounds.center - modelCenter * scaleFactor);
}

}  // namespace framework
