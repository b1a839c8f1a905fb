#pragma once

#include "framework/ui/panels/ui_panel.h"

namespace engine {
class Button;
}

namespace framework {

class GameCoreConfig;
class IStateComplete;
class ModulesController;

struct MenuPanelData : UIPanelData {
  /// The player comes from a won level.
  bool LevelCompleted = false;
};

/// The plainest of menus, with one button that starts the level. After a win it asks for the rating module.
class MenuPanel : public UiPanel<MenuPanelData> {
 public:
  void Describe(engine::Fields& fields) override;
  void Inject(engine::Container& container) override;
  void ShowPanel(bool showInstance) override;

  virtual void OnStartGame();

 protected:
  void OnWake() override;

 private:
  /// Optional, for menus that call `OnStartGame` themselves.
  engine::Ref<engine::Button> m_startButton;
  engine::Ref<IStateComplete> m_stateComplete;
  engine::Ref<ModulesController> m_modulesController;
  engine::Ref<GameCoreConfig> m_gameCoreConfig;
};

}  // namespace framework
