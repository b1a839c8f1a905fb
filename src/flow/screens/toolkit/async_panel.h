#pragma once

#include "engine/core/task.h"
#include "framework/ui/panels/ui_panel.h"

namespace flow {

/// Makes the ends of a panel's animations awaitable. A panel that is there already completes without a wait.
template <class Panel>
class Awaitable : public Panel {
 public:
  engine::Task AwaitShow() { return AwaitState(Panel::PanelState::Show); }
  engine::Task AwaitHide() { return AwaitState(Panel::PanelState::Hide); }

 private:
  engine::Task AwaitState(framework::UIPanel::PanelState wanted) {
    while (this->State != wanted) co_await engine::NextFrame();
  }
};

using AsyncPanel = Awaitable<framework::UIPanel>;
template <class T>
using AsyncPanelData = Awaitable<framework::UiPanel<T>>;

}  // namespace flow
