/*
 * Runs queues of widgets side by side while the panel is up. Showing the panel presents the first
 * usable widget of each queue and links each later one to the widget before it, so a queue moves
 * on when a widget's shown flag turns false. The links live in `Subscribers`, and hiding the panel
 * frees them before it touches the widgets.
 */
#include "flow/screens/result/result_panel.h"

#include "framework/modules/audio/audio_manager.h"
#include "framework/ui/widgets/ui_animated_widget.h"

namespace flow {

void ResultWidgetQueue::Describe(engine::Fields& fields) { fields("m_resultWidgetItems", m_resultWidgetItems); }

void ResultPanel::Describe(engine::Fields& fields) {
  UiPanelWithArgs::Describe(fields);
  fields("m_raysRectTransform", m_raysRectTransform);
  fields("m_resultWidgetQueues", m_resultWidgetQueues);
}

void ResultPanel::ShowPanel(bool showInstance) {
  UiPanelWithArgs::ShowPanel(showInstance);
  framework::AudioManager::Instance()->PlaySound("LevelComplete");
  if (m_raysRectTransform) m_raysRectTransform->SetActive(true);
  HideActiveWidgets();
  for (const ResultWidgetQueue& queue : m_resultWidgetQueues) RunQueue(queue);
}

void ResultPanel::HidePanel(bool hideInstance) {
  // The links must go first: the hides below turn the shown flags false, and a live link would
  // answer by presenting the next widget on a closing panel.
  Subscribers.FreeAllSubscribers();
  HideActiveWidgets();
  if (m_raysRectTransform) m_raysRectTransform->SetActive(false);
  UiPanelWithArgs::HidePanel(hideInstance);
}

void ResultPanel::RunQueue(const ResultWidgetQueue& queue) {
  auto widgets = queue.m_resultWidgetItems;
  // Filters a copy, so the configured queue stays whole and the links join the neighbours that
  // remain. With A, B, C and no record for B, C is linked to A.
  std::erase_if(widgets, [this](Widget* widget) { return widget->RequiredPanelDataType() && !RecordFor(*widget); });
  for (std::size_t i = 0; i < widgets.size(); ++i) {
    if (i > 0) Link(*widgets[i - 1], *widgets[i]);
    widgets[i]->GetNode()->SetActive(false);
  }
  if (!widgets.empty()) Present(*widgets.front());
}

void ResultPanel::Link(Widget& previous, Widget& next) {
  const framework::SubscriptionKey key = static_cast<const void*>(&next);
  // The first call only reports the present value.
  auto onChange = [this, key, next = engine::Ref(&next), calls = std::make_shared<int>(0)](bool shown) {
    // The count sits behind a shared pointer, so copies of this callback share it.
    if (++*calls == 1 || shown) return;
    Subscribers.FreeSubscribers(key);
    Present(*next);
  };
  Subscribers.Subscribe(previous.IsShowed(), this, std::move(onChange), key);
}

void ResultPanel::Present(Widget& widget) {
  widget.GetNode()->SetActive(true);
  widget.ShowWidget(RecordFor(widget), false);
}

framework::PanelData ResultPanel::RecordFor(const Widget& widget) const {
  const std::type_info* type = widget.RequiredPanelDataType();
  // Null also stands for a widget that needs no record, which is why `RunQueue` checks the
  // required type first.
  return type && Args() ? Args()->GetWidgetArgs(*type) : nullptr;
}

void ResultPanel::HideActiveWidgets() {
  for (const ResultWidgetQueue& queue : m_resultWidgetQueues) {
    for (Widget* widget : queue.m_resultWidgetItems) {
      if (widget->GetNode()->IsActiveSelf()) widget->HideWidget(true);
    }
  }
}

}  // namespace flow
