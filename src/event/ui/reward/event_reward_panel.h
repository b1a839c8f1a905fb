#pragma once

#include <vector>

#include "event/scheduling/event_config.h"
#include "framework/ui/panels/ui_panel.h"

namespace engine {
class ParticleSystem;
class Text;
}  // namespace engine

namespace flow {
class SkinStatsWidget;
class ButtonWidget;
}  // namespace flow

namespace gameplay {
class SkinData;
class SkinsConfig;
}  // namespace gameplay

namespace event {

class EventRewardPreview;
class EventShowController;
class LevelEventData;

/// Presents the first unclaimed reward of the event. Claiming it unlocks and equips its skins, of which there can be as
/// many as the panel has stat widgets and holders.
class EventRewardPanel final : public framework::UIPanel {
 public:
  void Describe(engine::Fields& fields) override;
  void Inject(engine::Container& container) override;
  void ShowPanel(bool showInstance) override;
  void HidePanel(bool hideInstance) override;

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void ShowSkin(const EventRewardSkinData& skin, int index);
  void OnClaimClick();

  engine::Ref<flow::ButtonWidget> claimButton;
  std::vector<engine::Ref<flow::SkinStatsWidget>> skinStatsWidgets;
  engine::Ref<EventRewardPreview> eventRewardPreview;
  engine::Ref<engine::Text> setNameText;
  std::vector<engine::Ref<engine::ParticleSystem>> effects;

  EventRewardData currentRewardData;

  engine::Ref<EventConfig> eventConfig;
  engine::Ref<EventShowController> eventShowController;
  engine::Ref<LevelEventData> levelEventData;
  engine::Ref<gameplay::SkinsConfig> skinsConfig;
  engine::Ref<gameplay::SkinData> skinData;
};

}  // namespace event
