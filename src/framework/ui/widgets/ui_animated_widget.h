#pragma once

#include <typeinfo>

#include "engine/core/reactive.h"
#include "engine/scene/component.h"
#include "framework/ui/panels/ui_panel_animator.h"
#include "framework/ui/panels/ui_panel_data.h"

namespace framework {

/// A part of a panel that is shown and hidden on its own, with a record of its own. It only plays its animator: it does
/// not switch its node on or off.
class UiAnimatedWidget : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  /// The class of record without which the widget has nothing to show; null if it needs none.
  virtual const std::type_info* RequiredPanelDataType() const { return nullptr; }
  virtual void ShowWidget(const PanelData& widgetData, bool immediate);
  virtual void HideWidget(bool immediate);

  const engine::ReactiveProperty<bool>& IsShowed() const { return m_isShowed; }

  PanelData BaseData;

 protected:
  UIPanelAnimator m_uiPanelAnimator;

 private:
  engine::ReactiveProperty<bool> m_isShowed;
};

/// A widget whose record is a `T`. `Data` is set once the base's `ShowWidget` has returned, and outlasts the hide.
template <class T>
class UiAnimatedWidgetOf : public UiAnimatedWidget {
 public:
  const std::type_info* RequiredPanelDataType() const override { return &typeid(T); }
  void ShowWidget(const PanelData& widgetData, bool immediate) override {
    UiAnimatedWidget::ShowWidget(widgetData, immediate);
    Data = CastPanelData<T>(widgetData);
  }

  std::shared_ptr<T> Data;
};

}  // namespace framework
