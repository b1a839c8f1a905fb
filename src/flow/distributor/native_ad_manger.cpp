/*
 * Stands between the screens and the distributor's service and adds the game's conditions to what
 * they ask for. Rewarded videos pass one at a time, interstitials can be held back by the stage
 * gate, and the native ad and the banner take turns except where the banner stays. Level outcomes
 * are checked against marks in the preferences before they are reported. The back key opens an
 * exit dialog that stops time, and closing it restores the earlier scale. `Inject` has to supply
 * the service before any of this is used.
 */
#include "flow/distributor/native_ad_manger.h"

#include "engine/inject/container.h"
#include "engine/platform/application.h"
#include "engine/platform/input.h"
#include "engine/platform/localization.h"
#include "engine/platform/preferences.h"
#include "engine/platform/screen.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "gameplay/level/level_data.h"
#include "gameplay/util/global_date.h"

namespace flow {
namespace {

using engine::Global;
using engine::Preferences;
using engine::Time;
using gameplay::GlobalDate;

// Each holds the highest level number that has been reported with that outcome.
constexpr char kLevelEnterKey[] = "levelEnter";
constexpr char kLevelFinishKey[] = "levelFinish";
// A finish sets this mark as well, so it can stand at a level that was never failed.
constexpr char kLevelFailKey[] = "levelFail";

// Cannot be mistaken for a stored scale, because `OnBackKey` keeps only scales above 0.
constexpr float kNoTimeScale = -1;
constexpr float kRepeatedTipSeconds = 0.3f;

/// Stores the level under the key if it is higher than what is there, and says whether it was.
bool RaiseMark(std::string_view key, int level) {
  // An equal level is refused too: with 5 stored, 5 gives false and 6 is saved. A missing key
  // counts as 0, so level 1 is the first to pass.
  if (level <= Global<Preferences>().GetInt(key, 0)) return false;
  Global<Preferences>().SetInt(key, level);
  return true;
}

std::string LevelName(int level) { return "L_" + std::to_string(level); }
std::string Translate(std::string_view term) { return Global<engine::Localization>().Translate(term); }
bool IsInMenu() { return GlobalDate::Get().gameState == GlobalDate::GameState::MENU; }
bool BannerStays() { return Channel::Is(Channel::kHuawei); }

}  // namespace

void NativeAdManger::Describe(engine::Fields& fields) {
  fields("ysPlane", ysPlane);
  fields("m_push", m_push);
  fields("exitPanel", exitPanel);
  fields("closeExitButton", closeExitButton);
  fields("closeGameButton", closeGameButton);
  fields("GM", GM);
  fields("p_tip", p_tip);
  fields("tip_txt", tip_txt);
}

void NativeAdManger::Inject(engine::Container& container) { service = container.Resolve<IDistributor>(); }

void NativeAdManger::AwakeValidly() {
  KeepAcrossScenes();
  if (closeExitButton) closeExitButton->clicked.Add(this, &NativeAdManger::OnCloseExit);
  if (closeGameButton) closeGameButton->clicked.Add(this, &NativeAdManger::OnCloseGame);
}

// Rewarded videos and interstitials

bool NativeAdManger::IsAdReady(std::string_view position) {
  if (!service->IsAdReady(position)) return false;
  // `OpenAd` and the native ad also check through here, so each of their requests that finds an ad
  // sends this event as well.
  service->CustomEvent("ad_video_ready", {{"ad_pos", std::string(position)}});
  return true;
}

void NativeAdManger::OpenAd(std::string_view position, engine::Callback<> reward) {
  if (rewardedAdPending) return;
  if (!IsAdReady(position)) return PopTip(Translate("ad_not_loaded"));
  rewardedAdPending = true;
  service->OpenAd(position, {this, [this, reward](int result) {
                               // Cleared before the reward runs, so that the reward may itself ask
                               // for another video.
                               rewardedAdPending = false;
                               if (!ReportIfIncomplete(result)) reward();
                             }});
}

void NativeAdManger::OpenPlaqueAd(std::string_view position, engine::Callback<> done, bool isStageControl) {
  const int stage = Global<Preferences>().GetInt(gameplay::LevelData::kRoomsPassedKey, 0);
  if (isStageControl && !service->MayOpenAtLevel(position, stage)) return done();
  service->OpenAd(position, {this, [this, done](int result) {
                               // The result only decides whether the notice appears; unlike a
                               // reward, `done` runs either way.
                               ReportIfIncomplete(result);
                               done();
                             }});
}

void NativeAdManger::OpenPlaqueAdOnShow(std::string_view position) {
  if (Channel::Is(Channel::kOppo)) OpenPlaqueAd(position, {}, true);
}

void NativeAdManger::OpenPlaqueAdOnConfirm(std::string_view position, engine::Callback<> confirmed) {
  // On this channel the ad belongs to the opening of the screen, so the button goes straight on.
  // Elsewhere the callback waits until the ad has ended or the gate has refused it.
  if (Channel::Is(Channel::kOppo)) return confirmed();
  OpenPlaqueAd(position, std::move(confirmed), true);
}

bool NativeAdManger::ReportIfIncomplete(int result) {
  if (result == IDistributor::kCompleted) return false;
  PopTip(Translate("ad_not_watched"));
  return true;
}

// Ads beside the game

void NativeAdManger::OpenNativeAd(float /*delay*/) { Start(OpenNativeAdAtFrameEnd()); }

engine::Task NativeAdManger::OpenNativeAdAtFrameEnd() {
  co_await engine::EndOfFrame();
  // Without a ready ad nothing changes: the banner is left alone and `isOpenYs` keeps its value.
  if (!IsAdReady(AdPosition::kNative)) co_return;
  service->OpenAdInside(AdPosition::kNative, ysPlane);
  isOpenYs = true;
  if (!BannerStays()) CloseBanner();
}

void NativeAdManger::CloseNativeAd() {
  service->CloseAd(AdPosition::kNative);
  isOpenYs = false;
  if (!BannerStays()) OpenBanner();
}

void NativeAdManger::ClearNativeAd() {
  // `CloseNativeAd` does not ask whether an ad is open and would bring up the banner regardless,
  // so the check is made here.
  if (!isOpenYs) return;
  CloseNativeAd();
  openYsViewNum = noOpenYsViewNum = 0;
}

void NativeAdManger::OpenNoYsView() {
  // `isOpenYs` stays true, which tells `CloseNoYsView` that there is an ad to bring back.
  if (isOpenYs) service->CloseAd(AdPosition::kNative);
}

void NativeAdManger::CloseNoYsView() {
  if (isOpenYs) service->OpenAdInside(AdPosition::kNative, ysPlane);
}

NativeAdManger::NativeAdRect NativeAdManger::GetNativeAdPosAndSize() {
  if (nativeRect) return *nativeRect;
  const engine::Vec2i screen = Global<engine::Screen>().size;
  // A screen of 1080 by 1920 gives a width of 108 * 9 = 972, a height of 544, x = 54 and y = 1920
  // - 326.4 - 544, cut to 1049. The result is kept from the first call on.
  const int width = screen.x / 10 * 9;
  const int height = static_cast<int>(width * 0.56);
  const int tenthOfHeight = screen.y / 10;
  nativeRect = {width, height, (screen.x - width) / 2, static_cast<int>(screen.y - tenthOfHeight * 1.7 - height)};
  return *nativeRect;
}

void NativeAdManger::OpenBanner() {
  // The flag holds back a second request only where the banner stays; elsewhere each call asks for
  // the banner again.
  if (BannerStays() && GlobalDate::Get().isOpenBanner) return;
  service->OpenAd(AdPosition::kBanner, {});
  GlobalDate::Get().isOpenBanner = true;
}

void NativeAdManger::CloseBanner() { service->CloseAd(AdPosition::kBanner); }

void NativeAdManger::OpenPushView() {
  // A surplus open stops at 0 instead of going negative. After two closes the count runs 2, 1, 0,
  // and only the second open shows the view.
  closePushPanel = std::max(closePushPanel - 1, 0);
  if (closePushPanel == 0) service->OpenAdInside(AdPosition::kPushView, m_push);
}

void NativeAdManger::ClosePushView() {
  if (closePushPanel++ == 0) service->CloseAd(AdPosition::kPushView);
}

// Statistics

void NativeAdManger::LevelEnterStat(int level) {
  if (RaiseMark(kLevelEnterKey, level)) service->LevelStart(LevelName(level));
}

void NativeAdManger::LevelSueccessStat(int level) {
  if (!RaiseMark(kLevelFinishKey, level)) return;
  service->LevelFinish(LevelName(level), "");
  // Later defeats at this level or a lower one are then no longer reported.
  Global<Preferences>().SetInt(kLevelFailKey, level);
}

void NativeAdManger::LevelFailStat(int level) {
  if (RaiseMark(kLevelFailKey, level)) service->LevelFail(LevelName(level), "");
}

bool NativeAdManger::LevelIsCompLetion(int level) const {
  // Lower levels count as completed too: with the mark at 5, level 3 gives true.
  return level <= Global<Preferences>().GetInt(kLevelFinishKey, 0);
}

void NativeAdManger::GameInfoTj(int level, int stage, int result, int /*power*/) {
  // This event goes out for every result, while the call at the end reports a level only if it
  // raises the mark.
  service->CustomEvent(
      "self_InGame",
      {{"level", std::to_string(level)}, {"stage", std::to_string(stage)}, {"result", std::to_string(result)}});
  GlobalDate::Get().isRevival = false;
  GlobalDate::Get().revivalNum = 0;
  result != 0 ? LevelSueccessStat(level) : LevelFailStat(level);
}

void NativeAdManger::StartGameInfoTj(int level) {
  service->CustomEvent("self_Start", {{"level", std::to_string(level)}, {"start", "1"}});
  LevelEnterStat(level);
}

void NativeAdManger::ShowLoadingTj() { service->CustomEvent("app_loading_show", {}); }

void NativeAdManger::ShowgameMenu() { service->CustomEvent("app_home_show", {}); }

// Over every screen

void NativeAdManger::PopTip(std::string text) {
  // A dropped repeat does not renew the time, so a notice requested every frame still appears
  // again after 0.3 seconds.
  if (text == cur_tip && Time::Now() - cur_time < kRepeatedTipSeconds) return;
  cur_tip = std::move(text);
  cur_time = Time::Now();
  // Set before copying, so that the copy carries the text and notices already floating keep
  // theirs.
  tip_txt->SetText(cur_tip);
  engine::Node* tip = engine::Instantiate(*p_tip, p_tip->Parent());
  tip->SetActive(true);

  namespace tween = engine::tween;
  engine::RectTransform* rect = &engine::RectTransform::Of(*tip);
  // The tweens ignore the time scale, or a notice would hang still while the exit dialog holds
  // time at 0.
  tween::MoveAnchoredAxis(tip, rect, 1, 150, 0.5f).Unscaled();
  tween::Fade(tip, tip->Get<engine::CanvasGroup>(), 0.3f, 0.8f).Delayed(0.8f).Unscaled();
  // Starts at 0.8 seconds, after the first rise has ended at 0.5, and removes the copy at 1.6.
  tween::MoveAnchoredAxis(tip, rect, 1, 350, 0.8f).Delayed(0.8f).Unscaled().OnComplete([tip] { tip->Destroy(); });
}

void NativeAdManger::OpenGM() {
  GM->SetActive(true);
  CloseNativeAd();
}

void NativeAdManger::OnFrame() {
  if (Global<engine::Input>().BackPressed()) OnBackKey();
}

void NativeAdManger::OnBackKey() {
  if (service->HasExitDialog()) return service->OpenExitDialog();
  // A second press would find the scale at 0 and overwrite the stored one with none, so closing
  // the dialog would leave time stopped.
  if (exitPanel->IsActiveSelf()) return;
  // Time that stands still already was stopped by an ad, which starts it again by itself.
  m_timeScale = Time::Scale() > 0 ? Time::Scale() : kNoTimeScale;
  Time::SetScale(0);
  if (IsInMenu()) ClosePushView();
  exitPanel->SetActive(true);
  OpenPlaqueAd(AdPosition::kExitGame, {}, false);
  OpenNativeAd();
}

void NativeAdManger::OnCloseExit() {
  if (IsInMenu()) OpenPushView();
  exitPanel->SetActive(false);
  // With nothing stored, time is left to whatever stopped it. The exchange empties the store as it
  // restores the scale.
  if (m_timeScale != kNoTimeScale && m_timeScale != Time::Scale()) {
    Time::SetScale(std::exchange(m_timeScale, kNoTimeScale));
  }
  CloseNativeAd();
}

void NativeAdManger::OnCloseGame() { Global<engine::Application>().Quit(); }

}  // namespace flow
