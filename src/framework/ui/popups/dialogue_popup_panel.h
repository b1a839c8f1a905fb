#pragma once

#include "framework/ui/panels/ui_panel.h"
#include "framework/ui/popups/message_board_button.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace framework {

struct DialoguePopupPanelData : UIPanelData {
  std::string Message;
  UiMessageBoardButton ConfirmButton;
  UiMessageBoardButton DeclineButton;
};

/// A question with two buttons. It must be shown with a record; a later one changes the message and what the buttons
/// do, but not their labels.
class DialoguePopupPanel final : public UIMessageBoard<DialoguePopupPanelData> {
 public:
  void Describe(engine::Fields& fields) override;
  void Initialize(const PanelData& data) override;
  void UpdatePanel(const PanelData& data) override;

  void OnConfirmButtonClick() { Answer(Record().ConfirmButton.Action); }
  void OnDeclineButtonClick() { Answer(Record().DeclineButton.Action); }

 private:
  void OnWake() override;

  engine::Ref<engine::Text> m_message;
  engine::Ref<engine::Button> m_confirmButton;
  engine::Ref<engine::Button> m_declineButton;
  engine::Ref<engine::Text> m_confirmButtonName;
  engine::Ref<engine::Text> m_declineButtonName;
  std::string m_confirmButtonDefaultName;
  std::string m_declineButtonDefaultName;
};

}  // namespace framework
