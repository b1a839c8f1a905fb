/*
 * Fills a two-button question from its record. `OnWake` saves the template's labels and connects
 * the buttons, `Initialize` writes the message and both labels, and `UpdatePanel` rewrites the
 * message alone.
 */
#include "framework/ui/popups/dialogue_popup_panel.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace framework {

void DialoguePopupPanel::Describe(engine::Fields& fields) {
  UIPanel::Describe(fields);
  fields("m_message", m_message);
  fields("m_confirmButton", m_confirmButton);
  fields("m_declineButton", m_declineButton);
  fields("m_confirmButtonName", m_confirmButtonName);
  fields("m_declineButtonName", m_declineButtonName);
}

void DialoguePopupPanel::OnWake() {
  // Has to happen before `Initialize` replaces the texts, since buttons of type `None` fall back
  // on these.
  m_confirmButtonDefaultName = m_confirmButtonName->GetText();
  m_declineButtonDefaultName = m_declineButtonName->GetText();
  m_confirmButton->clicked.Add(this, &DialoguePopupPanel::OnConfirmButtonClick);
  m_declineButton->clicked.Add(this, &DialoguePopupPanel::OnDeclineButtonClick);
}

void DialoguePopupPanel::Initialize(const PanelData& data) {
  UIMessageBoard::Initialize(data);
  m_message->SetText(Record().Message);
  m_confirmButtonName->SetText(Record().ConfirmButton.Label(m_confirmButtonDefaultName));
  m_declineButtonName->SetText(Record().DeclineButton.Label(m_declineButtonDefaultName));
}

void DialoguePopupPanel::UpdatePanel(const PanelData& data) {
  UIMessageBoard::UpdatePanel(data);
  // The click handlers read the record at the time of the click, so new actions need no step here.
  m_message->SetText(Record().Message);
}

}  // namespace framework
