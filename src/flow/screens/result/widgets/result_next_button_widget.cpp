/*
 * Listens to the next button only between a show and the first tap or hide, and closes the result
 * panel on that tap.
 */
#include "flow/screens/result/widgets/result_next_button_widget.h"

#include "engine/inject/container.h"
#include "engine/ui/button.h"
#include "flow/screens/toolkit/panel_requests.h"
#include "framework/ui/ui_manager.h"
#include "gameplay/util/ui_panels.h"

namespace flow {

void ResultNextButtonWidget::Describe(engine::Fields& fields) {
  UiAnimatedWidget::Describe(fields);
  fields("m_nextButton", m_nextButton);
}

void ResultNextButtonWidget::Inject(engine::Container& container) {
  uiManager = container.Resolve<framework::UIManager>();
}

void ResultNextButtonWidget::ShowWidget(const framework::PanelData& widgetData, bool immediate) {
  UiAnimatedWidget::ShowWidget(widgetData, immediate);
  // Drops the handler of an earlier show, so two shows without a hide between them still leave
  // one.
  click.Dispose();
  click = m_nextButton->clicked.Add(this, &ResultNextButtonWidget::OnNextButtonClicked);
}

void ResultNextButtonWidget::HideWidget(bool immediate) {
  click.Dispose();
  UiAnimatedWidget::HideWidget(immediate);
}

void ResultNextButtonWidget::OnNextButtonClicked() {
  // The handler goes before the panel is asked to hide, so further taps during the hide do
  // nothing.
  click.Dispose();
  HideIfShown(*uiManager, gameplay::UIPanels::ResultPanel);
}

}  // namespace flow
