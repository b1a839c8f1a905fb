/*
 * Presents the event's current reward and hands it over when the player claims it. ShowPanel looks
 * the reward up through the controller and the config, keeps a copy, and fills the name, the stat
 * widgets and the preview from it. OnClaimClick works from that copy: it unlocks and equips the
 * skins, records the claim and then closes the panel.
 */
#include "event/ui/reward/event_reward_panel.h"

#include "engine/assets/fields.h"
#include "engine/core/log.h"
#include "engine/inject/container.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/text.h"
#include "event/scheduling/event_config.h"
#include "event/scheduling/event_show_controller.h"
#include "event/scheduling/level_event_data.h"
#include "event/ui/reward/event_reward_preview.h"
#include "flow/distributor/native_ad_manger.h"
#include "flow/screens/skins/skin_stats_widget.h"
#include "flow/screens/toolkit/button_widget.h"
#include "framework/ui/ui_manager.h"
#include "gameplay/skins/skin_data.h"
#include "gameplay/skins/skins_config.h"

namespace event {

void EventRewardPanel::Describe(engine::Fields& fields) {
  UIPanel::Describe(fields);
  fields("claimButton", claimButton);
  fields("skinStatsWidgets", skinStatsWidgets);
  fields("eventRewardPreview", eventRewardPreview);
  fields("setNameText", setNameText);
  fields("effects", effects);
}

void EventRewardPanel::Inject(engine::Container& container) {
  UIPanel::Inject(container);
  eventConfig = container.Resolve<EventConfig>();
  eventShowController = container.Resolve<EventShowController>();
  levelEventData = container.Resolve<LevelEventData>();
  skinsConfig = container.Resolve<gameplay::SkinsConfig>();
  skinData = container.Resolve<gameplay::SkinData>();
}

void EventRewardPanel::OnWake() { claimButton->AddListener(this, &EventRewardPanel::OnClaimClick); }

void EventRewardPanel::OnEnable() { flow::NativeAdManger::Instance()->OpenNativeAd(); }

void EventRewardPanel::OnDisable() { flow::NativeAdManger::Instance()->OpenNativeAd(); }

void EventRewardPanel::ShowPanel(bool showInstance) {
  UIPanel::ShowPanel(showInstance);
  claimButton->ShowWidget(nullptr, false);
  eventRewardPreview->Show();
  // Not the stored `CurrentReward`, which is empty after a claim until the next run.
  const EventRewardData* reward = eventConfig->GetReward(eventShowController->GetCurrentReward());
  if (!reward) return engine::LogError("The event has no reward left to claim");
  // The claim uses this copy, so the player receives what was shown, even if the controller would
  // name a different reward by then.
  currentRewardData = *reward;
  setNameText->SetTerm(reward->rewardName);
  // The position in the list ties a skin to its stat widget and its place in the preview: with two
  // skins, the first uses index 0 in both and the second index 1.
  for (int i = 0; i < std::ssize(reward->skinIds); ++i) ShowSkin(reward->skinIds[i], i);
  for (const auto& effect : effects) effect->Play();
}

void EventRewardPanel::ShowSkin(const EventRewardSkinData& skin, int index) {
  // A reward with more skins than there are stat widgets throws here.
  skinStatsWidgets.at(index)->UpdateData(skin.skinId, skin.skinType, true);
  const gameplay::SkinConfig* config = skinsConfig->GetConfig(skin.skinType, skin.skinId);
  // A skin that the config does not know still gets its stats, but nothing is set for it in the
  // preview.
  if (config) eventRewardPreview->SetSkin(config->Id, config->Info, index);
}

void EventRewardPanel::OnClaimClick() {
  // Before that the manager would cancel the show, and the map would never hear of the hide.
  if (!UIManager->IsShow(PanelId)) return;
  for (const EventRewardSkinData& skin : currentRewardData.skinIds) {
    skinData->TryUnlockAndEquip(skin.skinType, skin.skinId);
  }
  // Recorded after the skins have been handed out and before the hide, so that whoever reacts to
  // the hide already finds the reward claimed.
  levelEventData->ClaimReward(currentRewardData.rewardId);
  InvokeHidePanel();
}

void EventRewardPanel::HidePanel(bool hideInstance) {
  // The button is a widget with a hide of its own, started here to match its separate show in
  // ShowPanel.
  claimButton->HideWidget(false);
  UIPanel::HidePanel(hideInstance);
}

}  // namespace event
