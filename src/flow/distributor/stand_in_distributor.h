#pragma once

#include <memory>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "flow/distributor/distributor.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace flow {

/// What a real distributor would decide on its own servers.
class DistributorConfig final : public engine::Config {
 public:
  void Describe(engine::Fields& fields) override;

  std::string channel;
  /// How many rooms a player clears before the first stage-gated interstitial.
  int firstInterstitialStage = 0;
  std::vector<std::string> rewardedPositions;
  /// In real seconds.
  float videoSeconds = 2;
};

/// Stands in for a distributor's service. A rewarded video is a labelled placeholder that can be closed early, other
/// ads draw nothing, a page is a note saying that it would open, and statistics go to the log.
class StandInDistributor final : public engine::Component, public IDistributor {
 public:
  enum class Outcome { Watched, Skipped, Unready };

  void Describe(engine::Fields& fields) override;

  bool IsAdReady(std::string_view) const override { return outcome != Outcome::Unready; }
  void OpenAd(std::string_view position, engine::Callback<int> ended) override;
  void OpenAdInside(std::string_view position, const engine::RectTransform*) override { OpenAd(position, {}); }
  void CloseAd(std::string_view position) override;
  bool MayOpenAtLevel(std::string_view, int level) const override { return level >= config->firstInterstitialStage; }

  void CustomEvent(std::string_view name, const Attributes& attributes) override;
  void LevelStart(std::string_view level) override;
  void LevelFinish(std::string_view level, std::string_view detail) override;
  void LevelFail(std::string_view level, std::string_view detail) override;

  std::string Channel() const override { return config->channel; }
  bool HasExitDialog() const override { return false; }
  void OpenExitDialog() override {}
  void OpenMoreGames() override { OpenPage("more_games"); }
  void OpenPrivacyPolicy() override { OpenPage("privacy_policy"); }
  void OpenUserAgreement() override { OpenPage("user_agreement"); }

  /// For testers: how ads end from now on if the player leaves them alone.
  Outcome outcome = Outcome::Watched;
  std::shared_ptr<DistributorConfig> config;

 private:
  void OnWake() override;
  engine::Task Play(bool rewarded, engine::Callback<int> ended);
  engine::TaskOf<bool> ShowVideo();
  void OpenPage(const std::string& name);

  engine::Ref<engine::Node> video;
  engine::Ref<engine::Image> videoProgress;
  engine::Ref<engine::Button> closeAdButton;
  engine::Ref<engine::Node> page;
  engine::Ref<engine::Text> pageTitle;
  engine::Ref<engine::Button> closePageButton;
};

}  // namespace flow
