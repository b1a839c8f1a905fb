#pragma once

#include "framework/ui/widgets/ui_animated_widget.h"

namespace engine {
class Button;
}

namespace framework {
class UIManager;
}

namespace flow {

/// Closes the result panel, which moves the result screen on. It answers one tap for each show.
class ResultNextButtonWidget : public framework::UiAnimatedWidget {
 public:
  void Describe(engine::Fields& fields) override;
  void Inject(engine::Container& container) override;
  void ShowWidget(const framework::PanelData& widgetData, bool immediate) override;
  void HideWidget(bool immediate) override;

 protected:
  virtual void OnNextButtonClicked();

 private:
  engine::Ref<engine::Button> m_nextButton;

  engine::Subscription click;
  engine::Ref<framework::UIManager> uiManager;
};

}  // namespace flow
