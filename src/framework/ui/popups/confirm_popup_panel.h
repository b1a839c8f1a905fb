#pragma once

#include "framework/ui/panels/ui_panel.h"
#include "framework/ui/popups/message_board_button.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace framework {

struct ConfirmPopupPanelData : UIPanelData {
  std::string Message;
  UiMessageBoardButton Button;
};

/// A message with one button. It must be shown with a record.
class ConfirmPopupPanel final : public UIMessageBoard<ConfirmPopupPanelData> {
 public:
  void Describe(engine::Fields& fields) override;
  void Initialize(const PanelData& data) override;
  void UpdatePanel(const PanelData& data) override;

  void OnClick();

 private:
  void OnWake() override;
  void Refresh();

  engine::Ref<engine::Text> m_message;
  engine::Ref<engine::Button> m_button;
  engine::Ref<engine::Text> m_buttonName;
  std::string m_buttonDefaultName;
};

}  // namespace framework
