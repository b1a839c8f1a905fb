#pragma once

#include "framework/ui/panels/ui_panel.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine
namespace framework {
class IAds;
class IStateComplete;
class User;
}  // namespace framework
namespace gameplay {
class GameDataModel;
class SkinData;
}  // namespace gameplay

namespace flow {

class ButtonWidget;
class IEventOffer;
class IEventState;
class LevelLableWidget;
struct EventAvailabilityChangedSignal;

/// The main menu. It brings the settings corner and the room tracker with it, and starts the music.
class CustomMenuPanel : public framework::UIPanel {
 public:
  void Describe(engine::Fields& fields) override;
  void Inject(engine::Container& container) override;

  void ShowPanel(bool showInstance) override;
  void HidePanel(bool hideInstance) override;

  /// False from the press that leads away from the menu, which is some frames before it stops counting as shown.
  bool IsOpen() const { return isOpen; }

 protected:
  void OnWake() override;
  /// Does nothing until the level behind the menu has loaded.
  virtual void OnStartClicked();
  virtual void OnShopClicked();
  /// There is nothing to buy yet.
  virtual void OnNoAdClicked() {}

 private:
  void OnEventClicked();
  void OnEventAvailabilityChanged(const EventAvailabilityChangedSignal& signal);
  void OpenShop();
  engine::Task PlaceTracker();
  engine::Task OpenQxAd();
  bool TryShowEventPreview();
  bool IsEventButtonShown() const;
  void SetOpen(bool open);

  engine::Ref<engine::Button> playButton;
  engine::Ref<engine::Button> shopButton;
  engine::Ref<engine::Button> noAdButton;
  engine::Ref<LevelLableWidget> lavelLableWidget;
  engine::Ref<engine::Node> shopNotification;
  engine::Ref<engine::RectTransform> progressTrackerPos;
  /// From the show until the player has chosen where to go.
  bool isOpen = false;

  engine::Ref<framework::IStateComplete> stateComplete;
  engine::Ref<framework::IAds> ads;
  engine::Ref<framework::User> User;
  engine::Ref<gameplay::SkinData> skinData;
  engine::Ref<gameplay::GameDataModel> gameDataModel;

  // All empty in a game without the event.
  engine::Ref<ButtonWidget> eventButton;
  engine::Ref<IEventState> eventState;
  engine::Ref<IEventOffer> eventShowController;
};

}  // namespace flow
