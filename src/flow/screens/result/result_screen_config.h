#pragma once

#include <string>
#include <vector>

#include "framework/modules/ui/panel_asset_reference.h"
#include "framework/remote_config/remote_config.h"

namespace flow {

enum class ResultScreenType { Undefined, Result, Module, UiPanel };

/// One of the screens that follow the end of a level.
struct ResultScreenItem {
  void Describe(engine::Fields& fields);
  bool AppliesTo(bool isWin) const { return isWin ? m_onWin : m_onDefeat; }
  std::string ToString() const;

  ResultScreenType m_resultType = ResultScreenType::Undefined;
  /// For a `Module`.
  std::string m_moduleName;
  /// For a `UiPanel`.
  framework::PanelAssetReference m_panelReference;
  bool m_onDefeat = true;
  bool m_onWin = true;
};

class ResultScreenConfig final : public framework::RemoteConfig {
 public:
  void Describe(engine::Fields& fields) override;

  /// How long the lose and restart panels wait for an answer.
  float m_retryTimerSeconds = 5;
  /// In the order of showing.
  std::vector<ResultScreenItem> m_resultScreenItems;
  bool m_showLosePanelOnLose = true;
};

}  // namespace flow
