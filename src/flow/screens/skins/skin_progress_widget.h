#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "flow/screens/skins/reward_skin_model.h"
#include "framework/ui/widgets/ui_animated_widget.h"

namespace framework {
class UIManager;
}

namespace flow {

/// On the result screen: each showing earns one step towards the current skin and fills its picture that far. A full
/// one opens the claim panel, if its video is ready; otherwise the offer waits for a later result screen.
class SkinProgressWidget final : public framework::UiAnimatedWidget {
 public:
  void Describe(engine::Fields& fields) override;
  void Inject(engine::Container& container) override;

  void ShowWidget(const framework::PanelData& widgetData, bool immediate) override;
  void HideWidget(bool immediate) override;

 private:
  /// Whether leaving the game now would throw away the skin whose bar this showing filled.
  bool HoldsOffer() const;
  void OnQuit() override;
  void OnDestroy() override;
  void ShowRoots(bool hasSkins);
  void ShowIcons();
  void UpdateInfoProgress(float value);
  void UpdateInfoProgressAnimated(float start, float end, float duration, std::function<void()> done);
  engine::Task OnProgressUpdated();

  engine::Ref<engine::Text> progressText;
  engine::Ref<engine::Image> progressFillIcon;
  engine::Ref<engine::Image> progressFillMask;
  engine::Ref<engine::Image> progressBackIcon;
  engine::Ref<engine::Node> noSkinsRoot;
  engine::Ref<engine::Node> hasSkinsRoot;
  /// In real seconds.
  float fillDelay = 0.58f;

  engine::Ref<RewardSkinModel> rewardSkinModel;
  engine::Ref<framework::UIManager> UiManager;
  bool accumulated = false;
  bool showedRewardPanel = false;
};

}  // namespace flow
