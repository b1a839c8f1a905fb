/*
 * Names the serialized fields of the result screen's settings and turns one configured screen into
 * text for the log.
 */
#include "flow/screens/result/result_screen_config.h"

#include "engine/core/enum_names.h"

namespace flow {

void ResultScreenItem::Describe(engine::Fields& fields) {
  fields("m_resultType", m_resultType);
  fields("m_moduleName", m_moduleName);
  fields("m_panelReference", m_panelReference);
  fields("m_onDefeat", m_onDefeat);
  fields("m_onWin", m_onWin);
}

// Adds only the detail that the type uses: the module name for `Module`, the panel key for
// `UiPanel`, and nothing more for the other types.
std::string ResultScreenItem::ToString() const {
  std::string text = fmt::format("[ResultScreenItem m_resultType={}", engine::EnumName(m_resultType));
  if (m_resultType == ResultScreenType::Module) text += " m_moduleName=" + m_moduleName;
  if (m_resultType == ResultScreenType::UiPanel) text += " m_panelReference=" + m_panelReference.Key();
  return text + "]";
}

void ResultScreenConfig::Describe(engine::Fields& fields) {
  fields("m_retryTimerSeconds", m_retryTimerSeconds);
  fields("m_resultScreenItems", m_resultScreenItems);
  fields("m_showLosePanelOnLose", m_showLosePanelOnLose);
}

}  // namespace flow
