#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "flow/distributor/distributor.h"
#include "flow/screens/toolkit/singleton_mono.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace flow {

/// The bridge to the distributor, with the game's own rules for its ads and statistics: `NativeAdManger::Instance()`.
/// It also owns what is drawn over every screen: the exit dialog, floating notices and the tester panel.
///
/// The project context makes it, so it outlives every screen, which may call it even while being torn down.
class NativeAdManger final : public SingletonMono<NativeAdManger> {
 public:
  /// In pixels, from the top left.
  struct NativeAdRect {
    int width = 0;
    int height = 0;
    int x = 0;
    int y = 0;
  };

  void Describe(engine::Fields& fields) override;
  void Inject(engine::Container& container) override;

  /// For the distributor's pages.
  IDistributor& Service() const { return *service; }

  // Rewarded videos and interstitials

  /// A ready position is also reported to the statistics.
  bool IsAdReady(std::string_view position);
  /// Calls `reward` if the video is watched through; otherwise the player is told why there is none. While one video
  /// is pending, a second request is dropped.
  void OpenAd(std::string_view position, engine::Callback<> reward);
  /// From `OpenAd` until its video has ended, which is before the reward is called.
  bool IsRewardedAdPending() const { return rewardedAdPending; }
  /// An interstitial. `done` runs whatever becomes of it: inside the call if the stage gate refuses, else later.
  void OpenPlaqueAd(std::string_view position, engine::Callback<> done, bool isStageControl);

  /// A screen with a stage-gated interstitial calls the first when it opens and the second from its confirm button;
  /// the channel decides which of them shows it. `confirmed` always runs.
  void OpenPlaqueAdOnShow(std::string_view position);
  void OpenPlaqueAdOnConfirm(std::string_view position, engine::Callback<> confirmed);

  // Ads beside the game. On most channels the native ad and the banner exclude each other.

  /// It opens at the end of the frame; the delay is not used.
  void OpenNativeAd(float delay = 0);
  void CloseNativeAd();
  void ClearNativeAd();
  /// Take an open native ad off the screen and bring it back, leaving the banner alone.
  void OpenNoYsView();
  void CloseNoYsView();
  NativeAdRect GetNativeAdPosAndSize();
  void OpenBanner();
  void CloseBanner();
  /// These nest: the push view comes back when every close has had its open.
  void OpenPushView();
  void ClosePushView();

  // Statistics. Levels are numbered from 1, and the funnel reports each number once for each outcome.

  void LevelEnterStat(int level);
  void LevelSueccessStat(int level);
  void LevelFailStat(int level);
  bool LevelIsCompLetion(int level) const;
  /// A `result` of 0 is a defeat. `power` is not sent.
  void GameInfoTj(int level, int stage, int result, int power);
  void StartGameInfoTj(int level);
  void ShowLoadingTj();
  void ShowgameMenu();

  // Over every screen

  /// Floats a notice up the screen. The text is shown as it is.
  void PopTip(std::string text);
  void OpenGM();
  void OnCloseExit();
  void OnCloseGame();

 private:
  void AwakeValidly() override;
  void OnFrame() override;
  void OnBackKey();
  engine::Task OpenNativeAdAtFrameEnd();
  bool ReportIfIncomplete(int result);

  engine::Ref<IDistributor> service;
  engine::Ref<engine::RectTransform> ysPlane;
  engine::Ref<engine::RectTransform> m_push;
  engine::Ref<engine::Node> exitPanel;
  engine::Ref<engine::Button> closeExitButton;
  engine::Ref<engine::Button> closeGameButton;
  engine::Ref<engine::Node> GM;
  /// The notice that is copied, which has a `CanvasGroup`, and its text.
  engine::Ref<engine::Node> p_tip;
  engine::Ref<engine::Text> tip_txt;

  bool rewardedAdPending = false;
  bool isOpenYs = false;
  int openYsViewNum = 0;
  int noOpenYsViewNum = 0;
  int closePushPanel = 0;
  /// The time scale to go back to when the exit dialog closes; -1 for none.
  float m_timeScale = 1;
  std::string cur_tip;
  float cur_time = 0;
  std::optional<NativeAdRect> nativeRect;
};

}  // namespace flow
