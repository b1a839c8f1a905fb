/*
 * Declares the panel that offers one skin: the widgets it drives, the model and preview it
 * resolves on injection, and the state of the offer. The offered type and id are set when the
 * panel is shown and read by the ad callback, while the answered flag links the button handlers to
 * the quit and destroy handlers.
 */
#pragma once

#include "flow/screens/skins/reward_skin_model.h"
#include "flow/screens/skins/turning_image.h"
#include "framework/ui/panels/ui_panel.h"
#include "framework/ui/widgets/ui_animated_widget.h"

namespace engine {
class ParticleSystem;
class Text;
}  // namespace engine

namespace flow {

class ButtonWidget;
class SkinPreviewController;
class SkinStatsWidget;

class RewardSkinClaimWidget final : public framework::UiAnimatedWidget {};

/// Offers the skin whose bar has just filled, for a rewarded video. Declining or quitting throws its progress away.
/// The offer is answered once.
class RewardSkinPanel final : public framework::UIPanel {
 public:
  void Describe(engine::Fields& fields) override;
  void Inject(engine::Container& container) override;

  void Initialize(const framework::PanelData& data) override;
  void ShowPanel(bool showInstance) override;
  void HidePanel(bool hideInstance) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnQuit() override;
  void OnDestroy() override;

  engine::Task Present();
  // True while a tap may still decide the offer.
  bool AwaitsAnswer() const;
  void OnAdClicked();
  void OnNoThanksClicked();
  void ResetAndExit();

  engine::Ref<SkinStatsWidget> skinStatsWidget;
  engine::Ref<ButtonWidget> adBtn;
  engine::Ref<ButtonWidget> noThanksBtn;
  engine::Ref<engine::RawImage> previewImage;
  engine::Ref<engine::Text> titleText;
  engine::Ref<engine::Node> titleRootRT;
  engine::Ref<engine::Node> titleRT;
  engine::Ref<engine::ParticleSystem> poofParticle;
  engine::Ref<engine::ParticleSystem> confettyParticle;
  TurningImage rays;
  engine::Ref<RewardSkinClaimWidget> claimWidget;

  engine::Ref<RewardSkinModel> rewardSkinModel;
  engine::Ref<SkinPreviewController> skinPreviewController;
  // The skin on offer, Unknown with an empty id until ShowPanel finds one.
  gameplay::ESkinType offeredType = gameplay::ESkinType::Unknown;
  std::string offeredId;
  // Nothing here sets it back to false, so it holds for the rest of the panel object's life.
  bool answered = false;
};

}  // namespace flow
