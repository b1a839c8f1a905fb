#pragma once

#include <fmt/format.h>

#include "engine/inject/container.h"
#include "engine/physics/collider.h"
#include "framework/core/ads/ads.h"
#include "gameplay/effects/vfx_controller.h"
#include "gameplay/gameplay_types.h"
#include "gameplay/hitboxes/hit.h"
#include "support/engine_test.h"

namespace gameplay {

/// An ad network whose interstitials start, or do not, as the test says, and end when the test raises their event.
class ScriptedAds final : public framework::AdsSource {
 public:
  bool IsRewardedVideoAvailable() const override { return false; }
  bool IsInterstitialAvailable() const override { return available; }
  void TryShowRewardedVideo(framework::RewardedVideoRequest) override {}
  bool ShowInterstitial(const std::string& placement) override {
    asked.push_back(placement);
    return starts;
  }
  void DisplayBanner() override {}
  void HideBanner() override {}
  void ClearInterstitialTimer() override {}
  void OnShareAdsDataValueSet(framework::AnalyticsStatus) override {}

  bool available = true;
  bool starts = true;
  std::vector<std::string> asked;
};

/// The game's own prop templates on a bare floor, with no player.
class EnvironmentTest : public testing_support::EngineTest {
 protected:
  void RegisterTypes(engine::Registry& registry) override { RegisterGameplayTypes(registry); }

  void SetUp() override {
    EngineTest::SetUp();
    container = std::make_unique<engine::Container>();
    ads = std::make_shared<ScriptedAds>();
    container->BindInstance<framework::IAds>(ads.get());
    container->BindInstance(Spawn(R"({"components": {"VfxController": {}}})")->Get<VfxController>());
    Spawn(R"({"layer": "Environment", "tag": "Floor", "position": [0, -1, 0],
      "components": {"BoxCollider": {"size": [80, 2, 80]}}})");
  }

  void TearDown() override {
    container.reset();
    ads.reset();
    EngineTest::TearDown();
  }

  /// Places a prop, lets it start and returns its `T`. `more` is further members of the node.
  template <class T>
  T* Place(const std::string& prop, engine::Vec3 at = {}, const std::string& more = R"("tag": "")") {
    const std::string definition =
        fmt::format(R"({{"template": "props/{}", "position": [{}, {}, {}], {}}})", prop, at.x, at.y, at.z, more);
    T* component = Spawn(definition, container.get())->GetInChildren<T>();
    Step();
    return component;
  }

  static void Strike(IHit* target, float damage, EHitType type = EHitType::Weapon) {
    target->Hit({}, damage, type, {});
  }

  std::unique_ptr<engine::Container> container;
  std::shared_ptr<ScriptedAds> ads;
};

}  // namespace gameplay
