#pragma once

#include <string>

#include "engine/core/event.h"

namespace framework {

enum class UiMessageBoardButtonType { None, Ok, No, Confirm, Exit };

/// A popup's button: what it says and what it does before the popup closes.
struct UiMessageBoardButton {
  /// The name of its type; for `None`, the label that the popup's template carries.
  std::string Label(const std::string& defaultLabel) const;

  UiMessageBoardButtonType Type = UiMessageBoardButtonType::None;
  engine::Callback<> Action = {};
};

}  // namespace framework
