#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "flow/states/event_link.h"

namespace framework {
class UIManager;
}

namespace event {

/// Covers the screen with the `FoldingPanel` while scenes change beneath it. Whoever arrives on the other side takes
/// the cover away.
class FoldingPanelController final : public engine::Object, public flow::IFoldingTransition {
 public:
  void Inject(engine::Container& container) override;

  /// Also calls off a hide that is still waiting.
  void FoldIn(engine::Callback<> covered) override;
  void HideFoldingPanel(float delay) override;

 private:
  void OnPanelShown(const std::string& panelId);

  engine::Ref<framework::UIManager> uiManager;
  std::vector<engine::Callback<>> waiting;
};

}  // namespace event
