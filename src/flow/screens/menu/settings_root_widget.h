#pragma once

#include "framework/ui/panels/ui_panel.h"

namespace flow {

/// The window inside the `SettingsPanel`, which drives it without the UI manager. Its node is on only while it shows.
class SettingsRootWidget final : public framework::UIPanel {
 public:
  void ShowPanel(bool showInstance) override;
  /// Does nothing for a window that is closed or closing.
  void HidePanel(bool hideInstance) override;

 private:
  engine::Task AwaitHide();
};

}  // namespace flow
