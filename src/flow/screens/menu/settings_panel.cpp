/*
 * Drives the gear and its window, with the user's record as the source of both switches. A tap on
 * a switch flips the cached flag, writes it to the record, saves and redraws. `hidedSettings` says
 * whether the window is closed, and it also keeps the ads in step: opening swaps the push view for
 * the native ad, and closing swaps them back once per opening.
 */
#include "flow/screens/menu/settings_panel.h"

#include "engine/audio/audio_mixer.h"
#include "engine/inject/container.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "flow/distributor/native_ad_manger.h"
#include "flow/screens/menu/settings_root_widget.h"
#include "framework/storage/user.h"
#include "gameplay/effects/haptic_queue.h"

namespace flow {

void SettingsPanel::Describe(engine::Fields& fields) {
  UIPanel::Describe(fields);
  fields("settingsBtn", settingsBtn);
  fields("rootObject", rootObject);
  fields("hapticButton", hapticButton);
  fields("hapticActiveSprite", hapticActiveSprite);
  fields("hapticInactiveSprite", hapticInactiveSprite);
  fields("soundButton", soundButton);
  fields("soundActiveSprite", soundActiveSprite);
  fields("soundInactiveSprite", soundInactiveSprite);
  fields("switchOnSprite", switchOnSprite);
  fields("switchOffSprite", switchOffSprite);
  fields("closeButton", closeButton);
  fields("privacyPolicyButton", privacyPolicyButton);
  fields("userAgreementButton", userAgreementButton);
  fields("userFeedbackButton", userFeedbackButton);
  fields("kfqq", kfqq);
}

void SettingsPanel::Inject(engine::Container& container) {
  UIPanel::Inject(container);
  user = container.Resolve<framework::User>();
}

void SettingsPanel::OnWake() {
  kfqq->SetActive(Channel::Is(Channel::kOppo));
  userFeedbackButton->GetNode()->SetActive(Channel::Is(Channel::kVivo));
  settingsBtn->clicked.Add(this, &SettingsPanel::OnSettingsClicked);
  hapticButton->clicked.Add(this, &SettingsPanel::OnHapticClicked);
  soundButton->clicked.Add(this, &SettingsPanel::OnSoundClicked);
  userAgreementButton->clicked.Add(this, &SettingsPanel::onUserAgreementClick);
  privacyPolicyButton->clicked.Add(this, &SettingsPanel::onprivacyPolicyClick);
  closeButton->clicked.Add(this, &SettingsPanel::HideSettings);
  // Done on waking, not just on opening, because drawing the sound switch also sets the volume: a
  // stored mute must hold even if the window is never opened.
  InitSetPanle();
}

// Agrees with `hidedSettings`, which starts as true: the window begins closed and no ad is
// touched.
void SettingsPanel::OnStart() { rootObject->GetNode()->SetActive(false); }

void SettingsPanel::HidePanel(bool hideInstance) {
  UIPanel::HidePanel(hideInstance);
  // The window must not outlive its panel, and an ad opened for it has to be closed too.
  HideSettings();
}

void SettingsPanel::InitSetPanle() {
  activeHaptic = user->Data().VibrationEnabled;
  activeSound = user->Data().SoundEnabled;
  ChangeHapticView(activeHaptic);
  ChangeSoundView(activeSound);
}

void SettingsPanel::OnSettingsClicked() {
  // A second tap before the window covers the gear would close the push view once more than it is reopened.
  if (!hidedSettings || State == PanelState::Hiding) return;
  NativeAdManger::Instance()->ClosePushView();
  NativeAdManger::Instance()->OpenNativeAd();
  ShowSettings();
}

void SettingsPanel::ShowSettings() {
  rootObject->ShowPanel(false);
  hidedSettings = false;
  // Reads the record again, so that the window shows the stored settings and not what was cached
  // at an earlier opening.
  InitSetPanle();
}

void SettingsPanel::HideSettings() {
  // The exchange marks the window closed and yields the old value, so a second call, such as the
  // panel's hide after the close button, leaves the ads alone.
  if (!std::exchange(hidedSettings, true)) {
    NativeAdManger::Instance()->CloseNativeAd();
    NativeAdManger::Instance()->OpenPushView();
  }
  rootObject->HidePanel(false);
}

void SettingsPanel::OnHapticClicked() {
  // The window stays active while it is closing, and a tap in that time must not change a setting.
  if (hidedSettings) return;
  user->Data().VibrationEnabled = activeHaptic = !activeHaptic;
  // Sound needs no such call in its handler, because `ChangeSoundView` sets the volume itself.
  gameplay::VibrationsWrapper::SetHapticActive(activeHaptic);
  user->Save();
  ChangeHapticView(activeHaptic);
}

void SettingsPanel::OnSoundClicked() {
  if (hidedSettings) return;
  user->Data().SoundEnabled = activeSound = !activeSound;
  user->Save();
  ChangeSoundView(activeSound);
}

void SettingsPanel::onprivacyPolicyClick() { NativeAdManger::Instance()->Service().OpenPrivacyPolicy(); }

void SettingsPanel::onUserAgreementClick() { NativeAdManger::Instance()->Service().OpenUserAgreement(); }

void SettingsPanel::ShowSwitch(engine::Button& button, bool active, const std::shared_ptr<engine::Sprite>& activeIcon,
                               const std::shared_ptr<engine::Sprite>& inactiveIcon) const {
  button.GetImage()->sprite = active ? activeIcon : inactiveIcon;
  // The icon is the button's image, and the ground is the image on the button's own node. The
  // ground changes only when both sprites are set; with just one, a switch could lose its picture
  // in one of its states.
  if (auto* ground = button.GetNode()->Get<engine::Image>(); ground && switchOnSprite && switchOffSprite) {
    ground->sprite = active ? switchOnSprite : switchOffSprite;
  }
}

void SettingsPanel::ChangeHapticView(bool active) {
  ShowSwitch(*hapticButton, active, hapticActiveSprite, hapticInactiveSprite);
}

void SettingsPanel::ChangeSoundView(bool active) {
  ShowSwitch(*soundButton, active, soundActiveSprite, soundInactiveSprite);
  // This is the listener's volume, so it silences music and effects alike.
  engine::Global<engine::AudioMixer>().listenerVolume = active ? 1 : 0;
}

}  // namespace flow
