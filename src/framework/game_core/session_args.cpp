/*
 * Resets the session record and finds the records that widgets have in it.
 */
#include "framework/game_core/session_args.h"

namespace framework {

// The same record serves level after level, so the widget records go too, or
// `GetOrCreateWidgetArgs` would hand out the last level's.
void SessionArgs::Clear() {
  IsWin = false;
  RestartsCount = 0;
  m_widgetArgs.clear();
}

PanelData SessionArgs::GetWidgetArgs(const std::type_info& type) const {
  for (const PanelData& data : m_widgetArgs) {
    const UIPanelData& record = *data;
    if (typeid(record) == type) return data;
  }
  return nullptr;
}

}  // namespace framework
