#pragma once

#include <string>
#include <vector>

#include "framework/ui/panels/ui_panel.h"
#include "gameplay/player/death_data_provider.h"

namespace engine {
class Button;
class RectTransform;
class Text;
}  // namespace engine

namespace framework {
class StateManagerProxy;
}

namespace flow {

class ButtonWidget;
class ProgressPointer;

/// How one cause of death is presented.
struct DefeatVisualData {
  void Describe(engine::Fields& fields);

  gameplay::DeathType deathType = gameplay::DeathType::Overheat;
  engine::Ref<engine::Node> targetView;
  std::string translateKey;
};

/// What the defeat panels of both modes share: the cause of death, a revive for a video, and giving up. It answers
/// once, and takes no other choice while the video is pending. A subclass puts its `ShowPanel` together from the
/// protected steps.
class BaseDefeatPanel : public framework::UIPanel {
 public:
  void Describe(engine::Fields& fields) override;
  void Inject(engine::Container& container) override;
  void HidePanel(bool hideInstance) override;

  /// Does nothing once the panel has answered or is hiding.
  void Revive();

 protected:
  void OnWake() override;
  /// Closes the native ad.
  void OnDestroy() override;

  void UpdateVisual(gameplay::DeathType deathType);
  /// Switches the revive and more-games buttons on or off, by what the distributor has.
  void OfferButtons();
  /// Plays the sound and shows the two button widgets.
  void Present();
  void ShowProgressPointer();

  engine::Ref<engine::RectTransform> progressTrackerPos;

 private:
  void OnReviveClick();
  void OnNoThanksClick();
  void OpenMoreGame();
  bool AwaitsAnswer() const;
  bool TakesChoice() const;

  std::vector<DefeatVisualData> datas;
  engine::Ref<engine::Text> titleText;
  engine::Ref<ButtonWidget> reviveButton;
  engine::Ref<ButtonWidget> noThanksButton;
  engine::Ref<engine::Button> moreGameButton;
  /// Optional.
  engine::Ref<ProgressPointer> progressPointer;

  bool answered = false;
  engine::Ref<framework::StateManagerProxy> StateManagerProxy;
};

}  // namespace flow
