#pragma once

#include <vector>

#include "flow/screens/result/result_screen_module.h"
#include "framework/modules/ui/module_ui_panel.h"

namespace framework {
class UiAnimatedWidget;
}

namespace flow {

/// Widgets that take turns: each appears when the one before it hides.
struct ResultWidgetQueue {
  void Describe(engine::Fields& fields);

  std::vector<engine::Ref<framework::UiAnimatedWidget>> m_resultWidgetItems;
};

/// Shows the records of a level's end through queues of widgets, which run side by side. A widget whose record is
/// missing is left out.
class ResultPanel final : public framework::UiPanelWithArgs<ResultScreenModule> {
 public:
  void Describe(engine::Fields& fields) override;
  void ShowPanel(bool showInstance) override;
  void HidePanel(bool hideInstance) override;

 private:
  using Widget = framework::UiAnimatedWidget;

  void RunQueue(const ResultWidgetQueue& queue);
  void Link(Widget& previous, Widget& next);
  void Present(Widget& widget);
  framework::PanelData RecordFor(const Widget& widget) const;
  void HideActiveWidgets();

  /// Optional decoration.
  engine::Ref<engine::Node> m_raysRectTransform;
  std::vector<ResultWidgetQueue> m_resultWidgetQueues;

  /// The links, each filed under the widget that it shows.
  framework::SubscribersContainer Subscribers;
};

}  // namespace flow
