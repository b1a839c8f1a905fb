/*
 * Plays ads, pages and statistics locally, with ad results steered by the public outcome field.
 * OpenAd records the request and, given a callback, starts the coroutine Play, which runs
 * ShowVideo for rewarded positions and then reports the result. The video node's active flag is
 * the only link between the close button and that coroutine. Level events pass through
 * CustomEvent, which logs and records them.
 */
#include "flow/distributor/stand_in_distributor.h"

#include <fmt/ranges.h>

#include "engine/assets/fields.h"
#include "engine/core/global.h"
#include "engine/platform/outputs.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace flow {
namespace {

constexpr int kNotCompleted = 1;
/// The share of a video after which the outcome `Skipped` closes it.
constexpr float kSkipAt = 0.25f;

void RecordAd(std::string_view position, const char* action) {
  engine::Global<engine::Outputs>().Record(engine::OutputKind::Ad, std::string(position),
                                           {{"action", std::string(action)}});
}

}  // namespace

void DistributorConfig::Describe(engine::Fields& fields) {
  fields("channel", channel);
  fields("firstInterstitialStage", firstInterstitialStage);
  fields("rewardedPositions", rewardedPositions);
  fields("videoSeconds", videoSeconds);
}

void StandInDistributor::Describe(engine::Fields& fields) {
  fields("config", config);
  fields("video", video);
  fields("videoProgress", videoProgress);
  fields("closeAdButton", closeAdButton);
  fields("page", page);
  fields("pageTitle", pageTitle);
  fields("closePageButton", closePageButton);
}

void StandInDistributor::OnWake() {
  // Closing only switches the node off; ShowVideo polls that flag each frame and ends by itself.
  closeAdButton->clicked.Add(this, [this] { video->SetActive(false); });
  closePageButton->clicked.Add(this, [this] { page->SetActive(false); });
}

void StandInDistributor::OpenAd(std::string_view position, engine::Callback<int> ended) {
  // An unready ad leaves no "open" record, yet its callback still runs and gets kNotCompleted.
  if (IsAdReady(position)) RecordAd(position, "open");
  // The position is looked up before the coroutine starts, so the view need not outlive this call.
  if (ended) Start(Play(std::ranges::count(config->rewardedPositions, position) > 0, std::move(ended)));
}

void StandInDistributor::CloseAd(std::string_view position) { RecordAd(position, "close"); }

engine::Task StandInDistributor::Play(bool rewarded, engine::Callback<int> ended) {
  bool completed = outcome == Outcome::Watched;
  // Other ads draw nothing and take their result straight from outcome.
  if (rewarded && outcome != Outcome::Unready) completed = co_await ShowVideo();
  // Without a video this wait still puts the callback a frame later, after OpenAd has returned to
  // its caller.
  co_await engine::NextFrame();
  ended(completed ? kCompleted : kNotCompleted);
}

engine::TaskOf<bool> StandInDistributor::ShowVideo() {
  // Read once, so changing outcome during a video affects the next one. With videoSeconds at 2,
  // Skipped ends after about 0.5 seconds and Watched after about 2.
  const float end = outcome == Outcome::Skipped ? kSkipAt : 1;
  float progress = 0;
  video->SetActive(true);
  while (progress < end && video->IsActiveSelf()) {
    videoProgress->fillAmount = progress;
    co_await engine::NextFrame();
    // Unscaled time keeps the video running while the game's time scale is zero.
    progress += engine::Time::UnscaledDelta() / config->videoSeconds;
  }
  video->SetActive(false);
  co_return progress >= 1;
}

void StandInDistributor::CustomEvent(std::string_view name, const Attributes& attributes) {
  engine::LogInfo("Statistic {} {}", name, attributes);
  engine::Global<engine::Outputs>().Record(engine::OutputKind::Statistic, std::string(name),
                                           {attributes.begin(), attributes.end()});
}

void StandInDistributor::LevelStart(std::string_view level) {
  CustomEvent("level_start", {{"level", std::string(level)}});
}

void StandInDistributor::LevelFinish(std::string_view level, std::string_view detail) {
  CustomEvent("level_finish", {{"level", std::string(level)}, {"detail", std::string(detail)}});
}

void StandInDistributor::LevelFail(std::string_view level, std::string_view detail) {
  CustomEvent("level_fail", {{"level", std::string(level)}, {"detail", std::string(detail)}});
}

void StandInDistributor::OpenPage(const std::string& name) {
  engine::LogInfo("Opening the distributor's page {}", name);
  // The name becomes part of a text key: "more_games" looks up "page_more_games".
  pageTitle->SetTerm("page_" + name);
  page->SetActive(true);
}

}  // namespace flow
