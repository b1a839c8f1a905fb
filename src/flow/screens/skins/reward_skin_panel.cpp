/*
 * Runs the offer from the moment a skin is shown until it is settled. ShowPanel copies the skin's
 * type and id from the model, and the Present task then fills in the stats, title and preview
 * across a frame boundary. Taps on both buttons pass through AwaitsAnswer: the ad button settles
 * the offer in a callback given to the ad service, the refusal button settles it at once. Either
 * way sets answered, which OnQuit and OnDestroy read to tell whether the offer is still open.
 */
#include "flow/screens/skins/reward_skin_panel.h"

#include "engine/inject/container.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/layout.h"
#include "flow/distributor/native_ad_manger.h"
#include "flow/screens/skins/skin_preview_controller.h"
#include "flow/screens/skins/skin_stats_widget.h"
#include "flow/screens/toolkit/button_widget.h"

namespace flow {

void RewardSkinPanel::Describe(engine::Fields& fields) {
  UIPanel::Describe(fields);
  fields("skinStatsWidget", skinStatsWidget);
  fields("adBtn", adBtn);
  fields("noThanksBtn", noThanksBtn);
  fields("previewImage", previewImage);
  fields("titleText", titleText);
  fields("titleRootRT", titleRootRT);
  fields("titleRT", titleRT);
  fields("poofParticle", poofParticle);
  fields("confettyParticle", confettyParticle);
  rays.Describe(fields);
  fields("claimWidget", claimWidget);
}

void RewardSkinPanel::Inject(engine::Container& container) {
  UIPanel::Inject(container);
  rewardSkinModel = container.Resolve<RewardSkinModel>();
  skinPreviewController = container.Resolve<SkinPreviewController>();
}

void RewardSkinPanel::OnEnable() {
  NativeAdManger::Instance()->OpenNativeAd();
  rays.Start(this);
}

void RewardSkinPanel::OnDisable() {
  rays.Stop();
  NativeAdManger::Instance()->OpenNativeAd();
}

void RewardSkinPanel::OnQuit() {
  // Quitting with the offer open counts as a refusal and costs the progress, unlike the
  // postponement in OnDestroy.
  if (!answered) rewardSkinModel->ResetCurrentProgressIdAndGetNext();
}

void RewardSkinPanel::OnDestroy() {
  // Taken away unanswered, but not by leaving the game: the offer waits for a later result screen.
  if (!answered && rewardSkinModel) rewardSkinModel->PostponeOffer();
}

void RewardSkinPanel::Initialize(const framework::PanelData& data) {
  UIPanel::Initialize(data);
  adBtn->AddListener(this, &RewardSkinPanel::OnAdClicked);
  noThanksBtn->AddListener(this, &RewardSkinPanel::OnNoThanksClicked);
}

void RewardSkinPanel::ShowPanel(bool showInstance) {
  UIPanel::ShowPanel(showInstance);
  claimWidget->ShowWidget(nullptr, false);
  noThanksBtn->ShowWidget(nullptr, false);
  adBtn->ShowWidget(nullptr, false);

  const gameplay::SkinConfig* skin = rewardSkinModel->GetCurrentSkinConfig();
  // With nothing to offer, the panel closes by the same path as a refusal, so answered is set and
  // OnDestroy postpones nothing.
  if (!skin) return ResetAndExit();
  // Copied so that the later claim names the skin shown here, whatever the model has moved on to
  // by then.
  offeredType = rewardSkinModel->GetCurrentSkinProgressData().Type;
  offeredId = skin->Id;
  Start(Present());
}

engine::Task RewardSkinPanel::Present() {
  skinStatsWidget->UpdateData(offeredId, offeredType, true);
  titleText->SetTerm(offeredType == gameplay::ESkinType::Drill ? "new_drill_txt" : "new_grapple_txt");
  co_await engine::NextFrame();
  // Rebuilt only after the term is set and a frame has passed, since the length of the title
  // depends on the term. Either node may be unset.
  if (titleRT) engine::ForceRebuildLayout(*titleRT);
  if (titleRootRT) engine::ForceRebuildLayout(*titleRootRT);

  skinPreviewController->SpawnPreview(offeredType, offeredId);
  skinPreviewController->Show();
  // Not before: the texture still holds whatever was filmed last.
  previewImage->texture = skinPreviewController->RenderTexture();
  if (confettyParticle) confettyParticle->Play();
  if (poofParticle) poofParticle->Play();
}

void RewardSkinPanel::HidePanel(bool hideInstance) {
  claimWidget->HideWidget(false);
  noThanksBtn->HideWidget(false);
  adBtn->HideWidget(false);
  skinPreviewController->Hide();
  UIPanel::HidePanel(hideInstance);
}

bool RewardSkinPanel::AwaitsAnswer() const { return !answered && !NativeAdManger::Instance()->IsRewardedAdPending(); }

void RewardSkinPanel::OnAdClicked() {
  // Stops a second tap while the video is pending, and any tap after the offer is settled.
  if (!AwaitsAnswer()) return;
  // The model owns the reward, so a watched video is paid whatever has become of this panel.
  const auto grant = [model = rewardSkinModel, panel = engine::Ref(this), type = offeredType, id = offeredId] {
    model->Claim(type, id);
    if (!panel) return;
    // Set before hiding, so that if hiding destroys the panel, OnDestroy finds the offer settled.
    panel->answered = true;
    panel->InvokeHidePanel();
  };
  NativeAdManger::Instance()->OpenAd(AdPosition::kRewardSkin, {rewardSkinModel.Get(), grant});
}

void RewardSkinPanel::OnNoThanksClicked() {
  if (!AwaitsAnswer()) return;
  NativeAdManger::Instance()->OpenPlaqueAd(AdPosition::kRewardSkinRefused, {}, true);
  ResetAndExit();
}

void RewardSkinPanel::ResetAndExit() {
  answered = true;
  rewardSkinModel->ResetCurrentProgressIdAndGetNext();
  InvokeHidePanel();
}

}  // namespace flow
