#pragma once

#include <memory>
#include <string_view>

#include "framework/core/analytics/analytics.h"
#include "framework/modules/base/module.h"
#include "framework/modules/loading/loading_controller.h"

namespace framework {

class DebugGame;
class GameCoreConfig;
class ILoadingState;
class User;

/// The module whose scene holds the game's state machine and its level loader.
class GameCoreModule final : public Module, public LoadingController::ILoadingWaiter {
 public:
  /// Keeps the start-up screen up until the flow has left its loading state.
  bool NeedWaitLoadingScreen() override;

  /// Sets "level_number", "sublevel_id" and "coins".
  void DefaultParameters(AnalyticsParameters& parameters) const;
  /// Keeps every debug option of that category on screen.
  static void PinDebugCategory(std::string_view category);

 private:
  void InjectFields(engine::Container& container) override;
  void OnInit() override;
  std::string GetSublevelId() const;

  engine::Ref<ILoadingState> m_loadingState;
  engine::Ref<IAnalytics> m_analytics;
  engine::Ref<User> m_user;
  engine::Ref<GameCoreConfig> Config;
  std::shared_ptr<DebugGame> m_debugGame;
};

}  // namespace framework
