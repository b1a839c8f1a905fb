#pragma once

#include <memory>

#include "framework/ui/panels/ui_panel.h"

namespace engine {
class Button;
class Sprite;
}  // namespace engine
namespace framework {
class User;
}

namespace flow {

class SettingsRootWidget;

/// The gear in the corner, and the window that it opens: sound, vibration and the distributor's legal pages.
class SettingsPanel final : public framework::UIPanel {
 public:
  void Describe(engine::Fields& fields) override;
  void Inject(engine::Container& container) override;
  void HidePanel(bool hideInstance) override;

 private:
  void OnWake() override;
  void OnStart() override;
  /// Reads both switches from the user's record.
  void InitSetPanle();

  void OnSettingsClicked();
  void ShowSettings();
  void HideSettings();
  void OnHapticClicked();
  void OnSoundClicked();
  void onprivacyPolicyClick();
  void onUserAgreementClick();

  /// The icon that says what a switch does, on a ground that says whether it is on.
  void ShowSwitch(engine::Button& button, bool active, const std::shared_ptr<engine::Sprite>& activeIcon,
                  const std::shared_ptr<engine::Sprite>& inactiveIcon) const;
  void ChangeHapticView(bool active);
  /// Also mutes the game, or lets it be heard.
  void ChangeSoundView(bool active);

  engine::Ref<engine::Button> settingsBtn;
  engine::Ref<SettingsRootWidget> rootObject;
  engine::Ref<engine::Button> hapticButton;
  std::shared_ptr<engine::Sprite> hapticActiveSprite;
  std::shared_ptr<engine::Sprite> hapticInactiveSprite;
  engine::Ref<engine::Button> soundButton;
  std::shared_ptr<engine::Sprite> soundActiveSprite;
  std::shared_ptr<engine::Sprite> soundInactiveSprite;
  /// The grounds of a switch that is on, and off.
  std::shared_ptr<engine::Sprite> switchOnSprite;
  std::shared_ptr<engine::Sprite> switchOffSprite;
  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::Button> privacyPolicyButton;
  engine::Ref<engine::Button> userAgreementButton;
  // Each of these two is asked for by one channel.
  engine::Ref<engine::Button> userFeedbackButton;
  engine::Ref<engine::Node> kfqq;

  engine::Ref<framework::User> user;
  bool activeHaptic = true;
  bool activeSound = true;
  bool hidedSettings = true;
};

}  // namespace flow
