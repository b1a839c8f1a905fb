/*
 * Picks one of two messages from the data it is given and closes itself on the OK button.
 */
#include "event/ui/result/event_end_panel.h"

#include "engine/assets/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"

namespace event {

void EventEndPanel::Describe(engine::Fields& fields) {
  UiPanel::Describe(fields);
  fields("completedRoot", completedRoot);
  fields("timeOffRoot", timeOffRoot);
  fields("okButtonWidget", okButtonWidget);
}

void EventEndPanel::OnWake() { okButtonWidget->clicked.Add(this, &EventEndPanel::OnOkClick); }

void EventEndPanel::Initialize(const framework::PanelData& data) {
  UiPanel::Initialize(data);
  // Missing data counts as time off, so exactly one of the two roots is active in either case.
  const bool completed = Data && Data->IsCompleted;
  completedRoot->SetActive(completed);
  timeOffRoot->SetActive(!completed);
}

void EventEndPanel::ShowPanel(bool showInstance) {
  // OnOkClick switches the button off to keep a second click from hiding the panel twice; a panel
  // that is shown again needs it back on.
  okButtonWidget->interactable = true;
  UiPanel::ShowPanel(showInstance);
}

void EventEndPanel::OnOkClick() {
  okButtonWidget->interactable = false;
  InvokeHidePanel();
}

}  // namespace event
