#pragma once

#include <memory>
#include <string>

#include "engine/core/ref.h"

namespace framework {

class PanelCommand;
class UIPanel;

/// A panel has been made and its show animation has started.
struct ShowPanelSignal {
  engine::Ref<UIPanel> Panel;
};

/// A panel's hide animation has started.
struct HidePanelSignal {
  engine::Ref<UIPanel> Panel;
};

/// A panel has been asked for; it does not exist yet.
struct StartShowPanelSignal {
  std::string PanelId;
};

/// A panel has been asked to hide. Cancelling the command within this frame keeps it shown.
struct StartHidePanelSignal {
  std::string PanelId;
  std::shared_ptr<PanelCommand> Command;
};

}  // namespace framework
