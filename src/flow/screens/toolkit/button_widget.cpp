/*
 * Couples a button's interactability to the showing and hiding of its widget, and queues a light
 * haptic on each click. The text variant adds a label that code can set.
 */
#include "flow/screens/toolkit/button_widget.h"

#include "engine/assets/fields.h"
#include "engine/ui/text.h"
#include "gameplay/effects/haptic_queue.h"

namespace flow {

void ButtonWidget::Describe(engine::Fields& fields) {
  UiAnimatedWidget::Describe(fields);
  fields("button", button);
}

void ButtonWidget::ShowWidget(const framework::PanelData& widgetData, bool immediate) {
  UiAnimatedWidget::ShowWidget(widgetData, immediate);
  SetInteractable(true);
}

void ButtonWidget::HideWidget(bool immediate) {
  // Locked before the hiding starts, so the button takes no presses while it animates away.
  SetInteractable(false);
  UiAnimatedWidget::HideWidget(immediate);
}

void ButtonWidget::SetActive(bool active) { GetNode()->SetActive(active); }

void ButtonWidget::OnClick() { gameplay::HapticQueue::EnqueueHaptic(gameplay::ImpactValue::ImpactLight); }

void ButtonWithTextWidget::Describe(engine::Fields& fields) {
  // The base fields must be described too, or `button` would not be bound.
  ButtonWidget::Describe(fields);
  fields("targetText", targetText);
}

void ButtonWithTextWidget::SetText(std::string text) { targetText->SetText(std::move(text)); }

}  // namespace flow
