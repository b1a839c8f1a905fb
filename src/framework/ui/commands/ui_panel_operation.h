#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "framework/ui/panels/ui_panel_data.h"

namespace framework {

/// A request to the `UIManager` written down as a record, for callers that keep a queue of their own.
struct UIPanelOperation {
  enum class OperationType { ShowPanel = 1, HidePanel, UpdatePanel, ChangePanel, LoadPanel };

  /// A show.
  UIPanelOperation(std::string panelId, PanelData data, engine::Ref<engine::Container> container,
                   engine::Callback<> action, bool instant)
      : PanelId(std::move(panelId)),
        Data(std::move(data)),
        InjectContainer(container),
        CompleteAction(std::move(action)),
        IsInstanceAnim(instant) {}

  /// A hide.
  UIPanelOperation(std::string panelId, engine::Callback<> action, bool instant)
      : UIPanelOperation(std::move(panelId), nullptr, nullptr, std::move(action), instant) {
    Type = OperationType::HidePanel;
  }

  /// A change from one panel to another.
  UIPanelOperation(std::string hidePanelId, std::string panelId, PanelData data,
                   engine::Ref<engine::Container> container, engine::Callback<> action, bool instant)
      : UIPanelOperation(std::move(panelId), std::move(data), container, std::move(action), instant) {
    Type = OperationType::ChangePanel;
    HidePanelId = std::move(hidePanelId);
  }

  /// An update or a load.
  UIPanelOperation(OperationType type, std::string panelId, PanelData data)
      : Type(type), PanelId(std::move(panelId)), Data(std::move(data)) {}

  OperationType Type = OperationType::ShowPanel;
  std::string PanelId;
  std::string HidePanelId;
  PanelData Data;
  engine::Ref<engine::Container> InjectContainer;
  engine::Callback<> CompleteAction;
  bool IsInstanceAnim = false;
};

}  // namespace framework
