#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "framework/core/util/subscribers_container.h"
#include "framework/ui/panels/ui_panel_animator.h"
#include "framework/ui/panels/ui_panel_data.h"

namespace engine {
class Camera;
class Canvas;
class CanvasScaler;
class SignalBus;
}  // namespace engine

namespace framework {

class UIManager;

/// One screen of the user interface, on the top node of its template. The `UIManager` makes an instance for each show
/// and destroys it after the hide, calling in this order:
///
///   `Initialize`, `ShowPanel`, then `UpdatePanel` and `Tick` any number of times, `HidePanel`, `DeInitialize`.
///
/// Overrides call the base first. Nobody else calls them: ask the manager instead.
class UIPanel : public engine::Component {
 public:
  enum class PanelState { Hide, Show, Hiding, Showing };

  void Describe(engine::Fields& fields) override;
  void Inject(engine::Container& container) override;

  virtual void Initialize(const PanelData& data);
  virtual void UpdatePanel(const PanelData& data);
  virtual void DeInitialize();
  /// Every frame from the end of the show animation to the end of the hide.
  virtual void Tick() {}
  /// The flags skip the animation.
  virtual void ShowPanel(bool showInstance);
  virtual void HidePanel(bool hideInstance);
  /// Panels of a higher order are drawn over those of a lower one. It is asked of the template's prototype.
  virtual int GetPanelOrder() const { return m_layerOrder; }

  /// Asks the manager to hide this panel.
  void InvokeHidePanel();

  /// Subscribes a method or a lambda for the current stage: after the base's `ShowPanel` that is until the hide, and
  /// before it until `DeInitialize`.
  template <class Source, class F>
  void Subscribe(const Source& source, F handler) {
    Subscribe(source, std::move(handler), CurrentSubscriptionStage);
  }
  template <class Source, class F>
  void Subscribe(const Source& source, F handler, const SubscriptionKey& key) {
    SubscribersContainer.Subscribe(source, this, std::move(handler), key);
  }
  /// Ends a subscription to an event or a signal with the current stage as well.
  void KeepForStage(engine::Subscription subscription) {
    SubscribersContainer.Add(std::move(subscription), CurrentSubscriptionStage);
  }
  void FreeSubscribers() { FreeSubscribers(CurrentSubscriptionStage); }
  void FreeSubscribers(const SubscriptionKey& key) { SubscribersContainer.FreeSubscribers(key); }

  PanelState State = PanelState::Hide;
  SubscriptionStage CurrentSubscriptionStage = SubscriptionStage::None;
  PanelData BaseData;

  // Set by the manager before `Initialize`.
  std::string PanelId;
  engine::Ref<engine::Canvas> Canvas;
  engine::Ref<engine::CanvasScaler> CanvasScaler;
  engine::Ref<engine::Camera> UiCamera;

 protected:
  engine::Ref<framework::UIManager> UIManager;
  engine::Ref<engine::SignalBus> m_signalBus;

 private:
  void AnimateTo(PanelState target, bool instant);
  engine::Task PlayAnimators(bool showing, bool instant);

  int m_layerOrder = 1;
  std::vector<UIPanelAnimator> m_animators;
  engine::Routine m_animationRoutine;
  framework::SubscribersContainer SubscribersContainer;
};

/// A panel whose record is a `T`. `Data` is set once the base's `Initialize` or `UpdatePanel` has returned.
template <class T>
class UiPanel : public UIPanel {
 public:
  void Initialize(const PanelData& data) override {
    UIPanel::Initialize(data);
    Data = CastPanelData<T>(data);
  }
  void UpdatePanel(const PanelData& data) override {
    UIPanel::UpdatePanel(data);
    Data = CastPanelData<T>(data);
  }
  void DeInitialize() override {
    Data.reset();
    UIPanel::DeInitialize();
  }

  std::shared_ptr<T> Data;
};

/// A message box whose record is a `T`. Unlike `UiPanel`, it has its `Data` for the whole of the base's steps.
template <class T>
class UIMessageBoard : public UIPanel {
 public:
  void Initialize(const PanelData& data) override {
    Data = CastPanelData<T>(data);
    UIPanel::Initialize(data);
  }
  void UpdatePanel(const PanelData& data) override {
    Data = CastPanelData<T>(data);
    UIPanel::UpdatePanel(data);
  }
  void DeInitialize() override {
    UIPanel::DeInitialize();
    Data.reset();
  }

  std::shared_ptr<T> Data;

 protected:
  /// The record. Throws if the box was shown without one.
  const T& Record() const {
    if (!Data) engine::ThrowEmptyReference(__PRETTY_FUNCTION__);
    return *Data;
  }

  /// Runs a button's action and closes the box. A box is answered once, however often it is tapped while it closes.
  void Answer(const engine::Callback<>& action) {
    if (State == PanelState::Hiding || State == PanelState::Hide) return;
    action();
    InvokeHidePanel();
  }
};

}  // namespace framework
