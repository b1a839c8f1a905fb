#pragma once

#include <vector>

#include "event/waves/step_data.h"
#include "gameplay/level/triggerable.h"

namespace engine {
class ParticleSystem;
class SignalBus;
}  // namespace engine

namespace framework {
class IAds;
class IAnalytics;
}  // namespace framework

namespace gameplay {
class BossNPC;
class IBasePlayerController;
class WeaponsController;
}  // namespace gameplay

namespace event {

class EventLevelLoader;
class LevelEventData;

/// Plays the steps of an event level in order, and reports the level as won after the last. A step ends when every one
/// of its elements is done. It runs once: a new attempt at the level takes a fresh scene.
class StepController final : public gameplay::TriggerableContainer, public gameplay::ITriggerable {
 public:
  /// Between an element's arrival and its first action.
  static constexpr int DelayAfterBeforeInitializationMs = 250;

  void Describe(engine::Fields& fields) override;
  void OnContentRead() override;
  void Inject(engine::Container& from) override;

  void Run();
  /// Holds back the contents whose delay has not begun, and the win, until `Revive`.
  void Stop() { isActive = false; }
  void Revive() { isActive = true; }

  int StepsCount() const { return static_cast<int>(steps.size()); }
  /// The index of the running step; -1 before the first.
  int CompletedSteps() const { return currentWaveIndex; }
  /// How many waves have started. Shop visits do not count.
  int VisualCompletedWaves() const { return visualCompletedWaves; }
  bool IsAbilityStep(int stepIndex) const;

  gameplay::ITriggerable* Triggerable() override { return this; }
  bool IsTriggered() const override { return isTriggered; }
  gameplay::ETriggerType Type() const override { return gameplay::ETriggerType::NpcWave; }
  bool IsInitialized() const override { return false; }
  void Initialize() override {}
  void Clear() override;

 private:
  void OnDestroy() override;

  void StartNextStep();
  engine::Task RunContent(StepContent content);
  gameplay::ITriggerable* Spawn(const StepContent& content);
  void CountElement();

  void OnStepElementTriggered(gameplay::ITriggerable& element);
  void OnBossStageEnded(gameplay::ITriggerable& boss);
  void ContinueBossFights();

  void EndWave();
  engine::Task FinishLevel();
  engine::Task PauseBetweenSteps();
  void OnInterstitialFinished();
  void Advance();

  std::vector<StepData> steps;
  /// Moved to each spawn point as it is used; optional.
  engine::Ref<engine::ParticleSystem> vfxOnSpawn;

  engine::Ref<engine::Container> container;
  engine::Ref<gameplay::IBasePlayerController> playerController;
  engine::Ref<framework::IAds> ads;
  engine::Ref<framework::IAnalytics> analytics;
  engine::Ref<LevelEventData> levelEventData;
  /// Absent where a level is played without the event around it.
  engine::Ref<EventLevelLoader> levelLoader;
  engine::Ref<engine::SignalBus> signalBus;
  engine::Ref<gameplay::WeaponsController> weaponsController;

  int currentWaveIndex = -1;
  int visualCompletedWaves = 0;
  int stepElementsTriggered = 0;
  bool isActive = false;
  bool isTriggered = false;
  bool isAdShowing = false;
  /// The bosses that have lost a stage and wait for the player to be back at the standing point.
  std::vector<engine::Ref<gameplay::BossNPC>> currentBosses;
};

}  // namespace event
