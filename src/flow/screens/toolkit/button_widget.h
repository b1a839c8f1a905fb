#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/ui/button.h"
#include "framework/ui/widgets/ui_animated_widget.h"

namespace engine {
class Text;
}

namespace flow {

/// A button that comes and goes with an animation, and gives a light pulse when it is pressed. Showing it makes it
/// interactable and hiding it takes that away.
class ButtonWidget : public framework::UiAnimatedWidget {
 public:
  void Describe(engine::Fields& fields) override;

  void ShowWidget(const framework::PanelData& widgetData, bool immediate) override;
  void HideWidget(bool immediate) override;
  /// A plain button has no text.
  virtual void SetText(std::string /*text*/) {}
  virtual void SetActive(bool active);
  void SetInteractable(bool interactable) { button->interactable = interactable; }

  // Without a button these two do nothing.
  template <class Owner, class F>
  void AddListener(Owner* owner, F handler) {
    if (button) button->clicked.Add(owner, std::move(handler));
  }
  template <class Owner, class Method>
  void RemoveListener(Owner* owner, Method method) {
    if (button) button->clicked.Remove(owner, method);
  }

 protected:
  void OnWake() override { AddListener(this, &ButtonWidget::OnClick); }
  virtual void OnClick();

  engine::Ref<engine::Button> button;
};

/// A `ButtonWidget` whose label the code writes.
class ButtonWithTextWidget : public ButtonWidget {
 public:
  void Describe(engine::Fields& fields) override;
  void SetText(std::string text) override;

 private:
  engine::Ref<engine::Text> targetText;
};

}  // namespace flow
