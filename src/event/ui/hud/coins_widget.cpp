/*
 * Plays one reward label from start to finish. Init switches the node on, fills in text and size
 * and restarts the animator; a timer then switches the node off and reports the end, after which
 * Init may be called again.
 */
#include "event/ui/hud/coins_widget.h"

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/core/format.h"
#include "engine/core/math.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace event {

void CoinsWidget::Describe(engine::Fields& fields) {
  fields("canvasGroup", canvasGroup);
  fields("rootTransform", rootTransform);
  fields("targetAnimator", targetAnimator);
  fields("targetTransform", targetTransform);
  fields("coinsText", coinsText);
  fields("maxScale", maxScale);
  fields("minScale", minScale);
  fields("distanceForMaxScale", distanceForMaxScale);
  fields("distanceForMinScale", distanceForMinScale);
  fields("hideDuration", hideDuration);
}

void CoinsWidget::Init(float sqrDistance, int reward) {
  GetNode()->SetActive(true);
  coinsText->SetText(engine::Format("+{0}", reward));
  // Both limits are squared distances, like the argument. With the defaults, 6 lies halfway
  // between 2 and 10, so the scale is 0.75.
  const float farness = engine::InverseLerp(distanceForMaxScale, distanceForMinScale, sqrDistance);
  rootTransform->SetLocalScale(engine::Vec3(engine::Lerp(maxScale, minScale, farness)));
  targetAnimator->Rebind();
  targetAnimator->SetEnabled(true);
  engine::tween::After(this, hideDuration, [this] {
    // Switched off before the event is raised, so a listener that calls Init at once keeps its
    // label visible.
    GetNode()->SetActive(false);
    OnAnimationEnd.Raise(*this);
  });
}

void CoinsWidget::SetAnchoredPosition(engine::Vec2 position) { targetTransform->SetAnchoredPosition(position); }

}  // namespace event
