/*
 * Fills a one-button message box from its record and runs the record's action when the button is
 * clicked. `Initialize` and `UpdatePanel` both end in `Refresh`, so a new record replaces message
 * and label alike.
 */
#include "framework/ui/popups/confirm_popup_panel.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace framework {

void ConfirmPopupPanel::Describe(engine::Fields& fields) {
  UIPanel::Describe(fields);
  fields("m_message", m_message);
  fields("m_button", m_button);
  fields("m_buttonName", m_buttonName);
}

void ConfirmPopupPanel::OnWake() {
  // Has to be read before `Refresh` first writes over it; a button of type `None` gets this label
  // back.
  m_buttonDefaultName = m_buttonName->GetText();
  m_button->clicked.Add(this, &ConfirmPopupPanel::OnClick);
}

void ConfirmPopupPanel::Initialize(const PanelData& data) {
  UIMessageBoard::Initialize(data);
  Refresh();
}

void ConfirmPopupPanel::UpdatePanel(const PanelData& data) {
  UIMessageBoard::UpdatePanel(data);
  Refresh();
}

void ConfirmPopupPanel::Refresh() {
  m_message->SetText(Record().Message);
  m_buttonName->SetText(Record().Button.Label(m_buttonDefaultName));
}

void ConfirmPopupPanel::OnClick() { Answer(Record().Button.Action); }

}  // namespace framework
