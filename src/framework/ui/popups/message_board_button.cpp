/*
 * Picks a button's label: with "Play" as the default, `None` gives "Play" and `Ok` gives "Ok".
 */
#include "framework/ui/popups/message_board_button.h"

#include "engine/core/enum_names.h"

namespace framework {

std::string UiMessageBoardButton::Label(const std::string& defaultLabel) const {
  return Type == UiMessageBoardButtonType::None ? defaultLabel : std::string(engine::EnumName(Type));
}

}  // namespace framework
