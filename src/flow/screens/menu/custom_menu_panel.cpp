/*
 * Runs the menu from its show to the press that leaves it. Showing it opens the buttons and starts
 * two routines: one waits for the level and places the tracker, the other starts the music and,
 * after the fade, the ads and the event preview. Both can resume after the player has left, so the
 * tracker and the preview depend on `isOpen`. Play ends in `OnStateComplete`, while the shop goes
 * through an interstitial to `OpenShop`.
 */
#include "flow/screens/menu/custom_menu_panel.h"

#include "engine/inject/container.h"
#include "engine/ui/rect_transform.h"
#include "flow/distributor/interstitial.h"
#include "flow/distributor/native_ad_manger.h"
#include "flow/screens/menu/level_lable_widget.h"
#include "flow/screens/toolkit/button_widget.h"
#include "flow/screens/toolkit/panel_requests.h"
#include "flow/screens/tracker/progress_tracker_panel_data.h"
#include "flow/states/event_link.h"
#include "framework/core/ads/ads.h"
#include "framework/game_core/game_flow.h"
#include "framework/modules/audio/audio_manager.h"
#include "framework/storage/user.h"
#include "framework/ui/ui_manager.h"
#include "gameplay/effects/haptic_queue.h"
#include "gameplay/level/game_data_model.h"
#include "gameplay/skins/skin_data.h"
#include "gameplay/util/global_date.h"
#include "gameplay/util/ui_panels.h"

namespace flow {

using gameplay::GlobalDate;
using gameplay::HapticQueue;
using gameplay::ImpactValue;
namespace UIPanels = gameplay::UIPanels;

void CustomMenuPanel::Describe(engine::Fields& fields) {
  UIPanel::Describe(fields);
  fields("playButton", playButton);
  fields("shopButton", shopButton);
  fields("noAdButton", noAdButton);
  fields("eventButton", eventButton);
  fields("lavelLableWidget", lavelLableWidget);
  fields("shopNotification", shopNotification);
  fields("progressTrackerPos", progressTrackerPos);
}

void CustomMenuPanel::Inject(engine::Container& container) {
  UIPanel::Inject(container);
  stateComplete = container.Resolve<framework::IStateComplete>();
  ads = container.Resolve<framework::IAds>();
  User = container.Resolve<framework::User>();
  skinData = container.Resolve<gameplay::SkinData>();
  gameDataModel = container.Resolve<gameplay::GameDataModel>();
  eventState = container.TryResolve<IEventState>();
  eventShowController = container.TryResolve<IEventOffer>();
}

void CustomMenuPanel::OnWake() {
  playButton->clicked.Add(this, &CustomMenuPanel::OnStartClicked);
  shopButton->clicked.Add(this, &CustomMenuPanel::OnShopClicked);
  noAdButton->clicked.Add(this, &CustomMenuPanel::OnNoAdClicked);
  if (eventButton) eventButton->AddListener(this, &CustomMenuPanel::OnEventClicked);
  // The offer is optional, so the signal is only of interest where one was resolved.
  if (eventShowController) m_signalBus->Subscribe(this, &CustomMenuPanel::OnEventAvailabilityChanged);
}

void CustomMenuPanel::ShowPanel(bool showInstance) {
  UIPanel::ShowPanel(showInstance);
  GlobalDate::Get().gameState = GlobalDate::GameState::MENU;
  lavelLableWidget->UpdateData();
  // Must come before the routines start: with the level already loaded, `PlaceTracker` reaches its
  // `isOpen` check inside `Start` and would give up.
  SetOpen(true);
  const bool eventRuns = eventShowController && eventShowController->EventAvailable();
  if (eventRuns && eventButton && !IsEventButtonShown()) eventButton->ShowWidget(nullptr, false);
  ShowUnlessShown(*UIManager, UIPanels::SettingsPanel);
  Start(PlaceTracker());
  shopNotification->SetActive(skinData->NeedsAnyNotify());
  Start(OpenQxAd());
}

void CustomMenuPanel::HidePanel(bool hideInstance) {
  // Counterpart of the `OpenPushView` in `OpenQxAd`.
  NativeAdManger::Instance()->ClosePushView();
  if (IsEventButtonShown()) eventButton->HideWidget(false);
  UIPanel::HidePanel(hideInstance);
  // Covers a hide that no press led to, so that a routine still waiting finds the menu closed.
  SetOpen(false);
}

// One value for the flag and both buttons, so they cannot disagree. The event button is not among
// them, which is why `OnEventClicked` checks `isOpen` itself.
void CustomMenuPanel::SetOpen(bool open) { isOpen = playButton->interactable = shopButton->interactable = open; }

engine::Task CustomMenuPanel::PlaceTracker() {
  // The tracker counts the rooms of the current level.
  while (!gameDataModel->CurrentLevel) co_await engine::NextFrame();
  // The level may finish loading after the player has gone to the shop, where the tracker must not
  // appear.
  if (!isOpen) co_return;
  ShowOrUpdate(*UIManager, UIPanels::ProgressTrackerPanel,
               ProgressTrackerPanelData::At(EProgressTrackerPanelState::Menu, *progressTrackerPos));
}

engine::Task CustomMenuPanel::OpenQxAd() {
  constexpr float kFadeSeconds = 0.1f;
  framework::AudioManager::Instance()->PlayMusic("BGM", kFadeSeconds);
  // The ads and the preview wait until the music has had its fade.
  co_await engine::Seconds(kFadeSeconds);
  NativeAdManger::Instance()->OpenPushView();
  NativeAdManger::Instance()->OpenBanner();
  TryShowEventPreview();
}

void CustomMenuPanel::OnStartClicked() {
  // Returns before `SetOpen(false)`, so a press that came too early leaves the buttons usable for
  // another try.
  if (!gameDataModel->CurrentLevel) return;
  SetOpen(false);
  const int levelIndex = User->Data().CurrentLevelIndex.Value();
  // Each start of the first level begins the tutorial again from its first index.
  if (levelIndex == 0) GlobalDate::Get().tutorailIndex = 0;
  HapticQueue::EnqueueHaptic(ImpactValue::ImpactLight);
  // The stored index counts from 0 and the distributor is given numbers from 1: index 4 is
  // reported as level 5.
  NativeAdManger::Instance()->StartGameInfoTj(levelIndex + 1);
  NativeAdManger::Instance()->LevelEnterStat(levelIndex + 1);
  stateComplete->OnStateComplete();
}

void CustomMenuPanel::OnShopClicked() {
  // Or a level could be started behind the interstitial, and the shop would open over it.
  SetOpen(false);
  // The shop opens from the callback, not here, so that it comes after the interstitial.
  TryShowInter(*ads, "shop", {this, &CustomMenuPanel::OpenShop});
}

void CustomMenuPanel::OpenShop() {
  HapticQueue::EnqueueHaptic(ImpactValue::ImpactLight);
  UIManager->ShowPanel(UIPanels::ShopPanel);
  UIManager->HidePanel(UIPanels::MenuPanel);
  // These three may be absent, for example the tracker while the level is still loading, so each
  // is hidden only if shown.
  HideIfShown(*UIManager, UIPanels::SettingsPanel);
  HideIfShown(*UIManager, UIPanels::ProgressTrackerPanel);
  HideIfShown(*UIManager, UIPanels::EventPreviewPanel);
}

// The event

bool CustomMenuPanel::IsEventButtonShown() const { return eventButton && eventButton->IsShowed().Value(); }

// False means that no preview came up, whether because the menu is closed, there is no offer or
// the offer declined.
bool CustomMenuPanel::TryShowEventPreview() {
  return isOpen && eventShowController && eventShowController->TryShowPreviewPanel(true);
}

void CustomMenuPanel::OnEventClicked() {
  // The preview has precedence; the event itself is entered only when there is no preview to show.
  if (isOpen && !TryShowEventPreview()) eventState->OnEventState();
}

void CustomMenuPanel::OnEventAvailabilityChanged(const EventAvailabilityChangedSignal& signal) {
  // An event that becomes available while the menu is up gets its preview at once; with the menu
  // closed the call does nothing.
  if (signal.EventAvailable) TryShowEventPreview();
}

}  // namespace flow
