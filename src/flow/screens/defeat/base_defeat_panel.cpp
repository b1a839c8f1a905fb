/*
 * Runs the choice a player has after dying: revive for a video, give up, or look at more games.
 * The click handlers ask TakesChoice first, and the two that end the panel set answered before
 * they call the state manager. Subclasses decide when the visuals, the buttons and the sound
 * appear.
 */
#include "flow/screens/defeat/base_defeat_panel.h"

#include "engine/inject/container.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "flow/distributor/native_ad_manger.h"
#include "flow/screens/toolkit/button_widget.h"
#include "flow/screens/tracker/progress_pointer.h"
#include "framework/game_core/state_manager_proxy.h"
#include "framework/modules/audio/audio_manager.h"

namespace flow {

void DefeatVisualData::Describe(engine::Fields& fields) {
  fields("deathType", deathType);
  fields("targetView", targetView);
  fields("translateKey", translateKey);
}

void BaseDefeatPanel::Describe(engine::Fields& fields) {
  UIPanel::Describe(fields);
  fields("progressTrackerPos", progressTrackerPos);
  fields("datas", datas);
  fields("titleText", titleText);
  fields("reviveButton", reviveButton);
  fields("noThanksButton", noThanksButton);
  fields("moreGameButton", moreGameButton);
  fields("progressPointer", progressPointer);
}

void BaseDefeatPanel::Inject(engine::Container& container) {
  UIPanel::Inject(container);
  StateManagerProxy = container.Resolve<framework::StateManagerProxy>();
}

void BaseDefeatPanel::OnWake() {
  reviveButton->AddListener(this, &BaseDefeatPanel::OnReviveClick);
  noThanksButton->AddListener(this, &BaseDefeatPanel::OnNoThanksClick);
  moreGameButton->clicked.Add(this, &BaseDefeatPanel::OpenMoreGame);
}

// HidePanel makes no such call of its own, so a hidden panel that still exists has not closed the
// ad here.
void BaseDefeatPanel::OnDestroy() { NativeAdManger::Instance()->CloseNativeAd(); }

void BaseDefeatPanel::HidePanel(bool hideInstance) {
  reviveButton->HideWidget(false);
  noThanksButton->HideWidget(false);
  UIPanel::HidePanel(hideInstance);
}

void BaseDefeatPanel::UpdateVisual(gameplay::DeathType deathType) {
  // The loop visits each entry to switch the other views off. A cause without an entry hides them
  // all and leaves the title as it was.
  for (const DefeatVisualData& visual : datas) {
    visual.targetView->SetActive(visual.deathType == deathType);
    if (visual.deathType == deathType) titleText->SetTerm(visual.translateKey);
  }
}

void BaseDefeatPanel::OfferButtons() {
  // Readiness is checked only at this moment; an ad that loads later does not bring the button
  // back.
  reviveButton->SetActive(NativeAdManger::Instance()->IsAdReady(AdPosition::kRevive));
  moreGameButton->GetNode()->SetActive(Channel::Is(Channel::kOppo));
}

void BaseDefeatPanel::Present() {
  framework::AudioManager::Instance()->PlaySound("LevelFail");
  reviveButton->ShowWidget(nullptr, false);
  noThanksButton->ShowWidget(nullptr, false);
}

void BaseDefeatPanel::ShowProgressPointer() {
  if (progressPointer) progressPointer->ShowWidget();
}

bool BaseDefeatPanel::AwaitsAnswer() const {
  // The state check drops clicks and callbacks that arrive while the panel is hiding.
  return !answered && (State == PanelState::Showing || State == PanelState::Show);
}

bool BaseDefeatPanel::TakesChoice() const {
  return AwaitsAnswer() && !NativeAdManger::Instance()->IsRewardedAdPending();
}

void BaseDefeatPanel::OnReviveClick() {
  // The panel stays unanswered until Revive runs, so a video that does not lead there leaves both
  // choices open.
  if (TakesChoice()) NativeAdManger::Instance()->OpenAd(AdPosition::kRevive, {this, &BaseDefeatPanel::Revive});
}

void BaseDefeatPanel::Revive() {
  // Tests AwaitsAnswer rather than TakesChoice, so a video still counted as pending cannot block
  // its own reward.
  if (!AwaitsAnswer()) return;
  answered = true;
  StateManagerProxy->OnLevelRestart();
}

void BaseDefeatPanel::OnNoThanksClick() {
  if (!TakesChoice()) return;
  // Set before the calls below, so that a second click finds the panel answered.
  answered = true;
  // The callback is empty because the return to the menu does not wait for the ad.
  NativeAdManger::Instance()->OpenPlaqueAdOnConfirm(AdPosition::kLevelFail, {});
  StateManagerProxy->OnReturnToMenu();
}

void BaseDefeatPanel::OpenMoreGame() {
  // This is no answer: the player can still revive or give up afterwards.
  if (TakesChoice()) NativeAdManger::Instance()->Service().OpenMoreGames();
}

}  // namespace flow
