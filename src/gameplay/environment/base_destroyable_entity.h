#pragma once

#include "gameplay/level/triggerable.h"

namespace framework {
class IAds;
}

namespace gameplay {

/// An obstacle on the route. It is done from the moment it falls, and reports that once: at once or, if it is set to,
/// after a pause and an interstitial.
class BaseDestroyableEntity : public TriggerableContainer, public ITriggerable, public IKillCamTrigger {
 public:
  void Describe(engine::Fields& fields) override;
  void Inject(engine::Container& container) override;

  ITriggerable* Triggerable() override { return this; }
  bool IsTriggered() const override { return !IsAlive(); }
  ETriggerType Type() const override { return ETriggerType::Obstacle; }
  bool IsInitialized() const override { return initialized; }
  void Initialize() override { initialized = true; }
  void Clear() override {}
  engine::Node* KillCamTransform() const override { return killCamTransform; }

  virtual bool IsAlive() const = 0;

 protected:
  void OnWake() override;
  virtual void SetAlive(bool alive) = 0;
  /// A kind calls this when it has been destroyed.
  void Triggered();

  float health = 0;

 private:
  engine::Task ReportAfterInterstitial();
  void OnInterstitialEnded();

  engine::Ref<engine::Node> killCamTransform;
  bool showInterAfterDestroy = false;
  /// Seconds of game time between the fall and the ad.
  float interShowDelay = 2;

  engine::Ref<framework::IAds> Ads;
  bool trigerred = false;
  bool initialized = false;
};

}  // namespace gameplay
