#pragma once

#include "framework/ui/panels/ui_panel.h"

namespace engine {
class Text;
}

namespace framework {

struct NotificationPopupPanelData : UIPanelData {
  /// Takes its life time from the project's `CoreUIConfig`.
  explicit NotificationPopupPanelData(std::string message = {});

  std::string Message;
  /// Scaled seconds, the show animation included.
  const float LifeTime;
};

/// A message that goes away by itself. It must be shown with a record; a later one starts its life time anew.
class NotificationPopupPanel final : public UIMessageBoard<NotificationPopupPanelData> {
 public:
  void Describe(engine::Fields& fields) override;
  void Initialize(const PanelData& data) override;
  void UpdatePanel(const PanelData& data) override;
  void DeInitialize() override;

 private:
  engine::Task Live();

  engine::Ref<engine::Text> m_message;
  engine::Routine m_lifeRoutine;
  float m_currentTime = 0;
};

}  // namespace framework
