#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "framework/ui/panels/ui_panel_data.h"

namespace engine {
class Animator;
}

namespace framework {

class GameCoreConfig;
class IAds;
class IAnalytics;
class ILevelResult;
class LevelLoader;
class ModulesController;
class User;

/// For a debug panel that shows the game's state machine.
struct DebugPanelData : UIPanelData {
  engine::Ref<engine::Animator> GameManager;
};

/// The game core's page of the debug overlay: ads, analytics, coins and levels.
class DebugGame final : public engine::Object {
 public:
  void Describe(engine::Fields& fields) override;
  void Inject(engine::Container& container) override;

  /// Counts from 1; lower values are passed over. Setting it neither saves nor loads anything.
  int LevelNumber() const;
  void SetLevelNumber(int number);
  std::string LevelId() const;
  /// Shows the user's current sub-level, or the level's first if there is no such sub-level.
  void ReloadLevel();

  /// Carries the name of an option whose value has changed without being edited.
  engine::Event<const std::string&> PropertyChanged;

 private:
  void DescribeAds(engine::Fields& fields);
  void DescribeGame(engine::Fields& fields);
  void SetCoinsCount(double coins);
  void Updater();

  int m_lastLevelNumberValue = 0;
  engine::Ref<framework::ModulesController> ModulesController;
  engine::Ref<ILevelResult> LevelResult;
  engine::Ref<IAds> Ads;
  engine::Ref<IAnalytics> Analytics;
  engine::Ref<framework::GameCoreConfig> GameCoreConfig;
  engine::Ref<framework::User> User;
  engine::Ref<framework::LevelLoader> LevelLoader;
};

}  // namespace framework
