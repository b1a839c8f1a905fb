/*
 * Shows a won level's panel with its sound and a configurable list of widgets, and keeps a native
 * ad open while the panel is enabled.
 */
#include "event/ui/result/event_win_panel.h"

#include "engine/assets/fields.h"
#include "flow/distributor/native_ad_manger.h"
#include "framework/modules/audio/audio_manager.h"
#include "framework/ui/widgets/ui_animated_widget.h"

namespace event {

void EventWinPanel::Describe(engine::Fields& fields) {
  UIPanel::Describe(fields);
  fields("widgetsToShow", widgetsToShow);
}

void EventWinPanel::OnEnable() { flow::NativeAdManger::Instance()->OpenNativeAd(); }

void EventWinPanel::OnDisable() { flow::NativeAdManger::Instance()->CloseNativeAd(); }

void EventWinPanel::ShowPanel(bool showInstance) {
  UIPanel::ShowPanel(showInstance);
  framework::AudioManager::Instance()->PlaySound("LevelComplete");
  // The widgets come after the base class has shown the panel they sit on, in the order of the
  // list, and get no data of their own.
  for (const auto& widget : widgetsToShow) widget->ShowWidget(nullptr, false);
}

void EventWinPanel::HidePanel(bool hideInstance) {
  // Their hiding starts before the panel's own, while it is still up.
  for (const auto& widget : widgetsToShow) widget->HideWidget(false);
  UIPanel::HidePanel(hideInstance);
}

}  // namespace event
