/*
 * Runs an arena's steps one after another. StartNextStep starts a RunContent task for each
 * content, which waits out its delay, spawns or picks up its element and listens for it to finish.
 * Finished elements meet in CountElement, which ends the step when the count equals its number of
 * contents. EndWave then either pauses, perhaps for an ad, and advances, or raises the win and
 * leaves the rest to FinishLevel. The count belongs to the current step alone and starts again
 * from zero with the next.
 */
#include "event/waves/step_controller.h"

#include <algorithm>

#include "engine/core/global.h"
#include "engine/inject/container.h"
#include "engine/particles/particle_system.h"
#include "engine/platform/application.h"
#include "event/scheduling/event_level_loader.h"
#include "event/scheduling/level_event_data.h"
#include "event/waves/ability_shop_trigger.h"
#include "flow/distributor/interstitial.h"
#include "framework/core/ads/ads.h"
#include "gameplay/enemies/boss/boss_npc.h"
#include "gameplay/player/base_player_controller.h"
#include "gameplay/weapons/weapons_controller.h"

namespace event {
namespace {

using gameplay::BossNPC;
using gameplay::ITriggerable;

constexpr float kSecondsBetweenSteps = 1;

/// A shop is never done in advance: it is used again by later steps, and it hears the closing of every other.
bool IsDone(const ITriggerable* element) {
  return !element || (element->IsTriggered() && element->Type() != gameplay::ETriggerType::AbilityShop);
}

}  // namespace

void StepController::Describe(engine::Fields& fields) {
  fields("steps", steps);
  fields("vfxOnSpawn", vfxOnSpawn);
}

// Later code leans on these checks: IsAbilityStep takes the first content of a step, and Spawn
// dereferences the template and the spawn point.
void StepController::OnContentRead() {
  for (const StepData& step : steps) {
    if (step.StepContents.empty()) throw engine::ContentError("a step without contents would never end");
    for (const StepContent& content : step.StepContents) {
      const bool complete = content.OnlyInitialize ? bool(content.Placed) : content.Triggerable && content.SpawnPoint;
      if (!complete)
        throw engine::ContentError("a content needs Triggerable and SpawnPoint, or OnlyInitialize and Placed");
    }
  }
}

void StepController::Inject(engine::Container& from) {
  container = &from;
  playerController = from.Resolve<gameplay::IBasePlayerController>();
  ads = from.Resolve<framework::IAds>();
  analytics = from.Resolve<framework::IAnalytics>();
  levelEventData = from.Resolve<LevelEventData>();
  levelLoader = from.TryResolve<EventLevelLoader>();
  signalBus = from.Resolve<engine::SignalBus>();
  weaponsController = from.Resolve<gameplay::WeaponsController>();
}

void StepController::OnDestroy() {
  // The time scale is global, so a scene destroyed during an ad has to restore it, or the next
  // scene would start frozen.
  if (isAdShowing) engine::Time::SetScale(1);
}

void StepController::Run() {
  if (isActive) return;
  Clear();
  isActive = true;
  StartNextStep();
}

void StepController::Clear() {
  visualCompletedWaves = 0;
  // StartNextStep increments before it reads, so -1 makes the first step index 0.
  currentWaveIndex = -1;
  isTriggered = false;
  stepElementsTriggered = 0;
}

bool StepController::IsAbilityStep(int stepIndex) const {
  return dynamic_cast<AbilityShopTrigger*>(steps.at(stepIndex).StepContents.front().Source()) != nullptr;
}

void StepController::StartNextStep() {
  if (++currentWaveIndex >= StepsCount()) return;
  const bool isAbilityStep = IsAbilityStep(currentWaveIndex);
  // For a wave, a shop and another wave, the indices run 0, 1, 2 while this number runs 1, 1, 2.
  if (!isAbilityStep) ++visualCompletedWaves;
  signalBus->TryFire(gameplay::EventStepStartedSignal{currentWaveIndex, isAbilityStep, visualCompletedWaves});
  isAbilityStep ? weaponsController->DisableInput() : weaponsController->EnableInput();
  stepElementsTriggered = 0;
  for (const StepContent& content : steps[currentWaveIndex].StepContents) Start(RunContent(content));
}

engine::Task StepController::RunContent(StepContent content) {
  while (!isActive) co_await engine::NextFrame();
  co_await engine::Seconds(content.SpawnDelay);

  engine::Ref<ITriggerable> element;
  if (!content.OnlyInitialize) {
    element = Spawn(content);
    if (!element) co_return;
  } else if (content.Placed) {
    element = content.Placed->Triggerable();
  }
  // An element that is already done, or a placed object that yields none, is counted at once,
  // since waiting for its signal could hold up the step for good.
  if (IsDone(element)) co_return CountElement();

  // Only a spawned boss is fought in stages. A placed one is counted the first time it triggers,
  // like other elements.
  const bool hasStages = !content.OnlyInitialize && element.As<BossNPC>();
  // Subscribed before the wait, so an element that finishes during those 250 ms is still counted;
  // the check after the wait then keeps it from being initialized.
  element->OnTriggered.Add(this,
                           hasStages ? &StepController::OnBossStageEnded : &StepController::OnStepElementTriggered);
  co_await engine::RealSeconds(DelayAfterBeforeInitializationMs / 1000.0f);
  if (!IsDone(element)) element->Initialize();
}

ITriggerable* StepController::Spawn(const StepContent& content) {
  engine::Node& point = *content.SpawnPoint;
  engine::Node* spawned = container->Instantiate(*content.Triggerable, {point.Position(), point.Rotation(), &point});
  if (vfxOnSpawn) {
    vfxOnSpawn->GetNode()->SetPosition(point.Position());
    vfxOnSpawn->Play();
  }
  auto* element = spawned->Get<ITriggerable>();
  if (!element) spawned->SetActive(false);
  if (auto* npc = dynamic_cast<gameplay::HostileNPC*>(element)) {
    npc->SetEventLevel();
    if (content.Path) npc->InitPath(content.Path);
  }
  if (auto* boss = dynamic_cast<BossNPC*>(element)) {
    boss->UpdateStageCount(std::max(1, content.StageCount));
    boss->needShowWorldInfoWidget = true;
  }
  return element;
}

void StepController::OnStepElementTriggered(ITriggerable& element) {
  // Removed before counting, so an element that triggers again, as a shop does in later steps, is
  // not counted twice for this content.
  element.OnTriggered.Remove(this, &StepController::OnStepElementTriggered);
  CountElement();
}

void StepController::CountElement() {
  ++stepElementsTriggered;
  // The exact match ends a step once: with three contents the third call fits and a fourth would
  // not. isTriggered keeps a late count from ending the level again after the last step.
  if (!isTriggered && stepElementsTriggered == std::ssize(steps.at(currentWaveIndex).StepContents)) EndWave();
}

// Handles the end of one boss stage. The boss is set aside with its handler removed, and goes on
// at once if the player is at the standing point. Otherwise the player is sent back and the fight
// waits for the arrival.
void StepController::OnBossStageEnded(ITriggerable& boss) {
  boss.OnTriggered.Remove(this, &StepController::OnBossStageEnded);
  currentBosses.emplace_back(dynamic_cast<BossNPC*>(&boss));
  if (playerController->IsTruePos()) return ContinueBossFights();
  // Only the first waiting boss subscribes, because one arrival releases the whole list.
  if (currentBosses.size() == 1) playerController->OnTruePos.Add(this, &StepController::ContinueBossFights);
  playerController->GoToTruePos();
}

void StepController::ContinueBossFights() {
  playerController->OnTruePos.Remove(this, &StepController::ContinueBossFights);
  // The list is emptied before the loop, so a boss whose stage ends during Initialize joins a new
  // list and does not disturb the one being walked. A boss with stages left is listened to again
  // and restarted; one with none left counts as a finished element.
  for (BossNPC* boss : std::exchange(currentBosses, {})) {
    if (IsDone(boss) || boss->StageCount() <= 0) {
      CountElement();
    } else {
      boss->OnTriggered.Add(this, &StepController::OnBossStageEnded);
      boss->Initialize();
    }
  }
}

void StepController::EndWave() {
  if (currentWaveIndex < StepsCount() - 1) {
    Start(PauseBetweenSteps());
    return;
  }
  // Set before the signal is raised, so listeners that ask IsTriggered already get true.
  isTriggered = true;
  OnTriggered.Raise(*this);
  Start(FinishLevel());
}

engine::Task StepController::FinishLevel() {
  // Only the play state hears of a win, and after a revive it is back no sooner than in the next frame.
  const auto isPlaying = [this] { return isActive && playerController->IsAlive(); };
  // The condition is tested again after the extra frame, so a death or a Stop within it sends the
  // task back to waiting. If the player is alive and the level active from the outset, no frame is
  // waited.
  while (!isPlaying()) {
    co_await engine::Until(isPlaying);
    co_await engine::NextFrame();
  }
  playerController->FinishGameLevel();
}

engine::Task StepController::PauseBetweenSteps() {
  // Sent before Advance, while currentWaveIndex still names the step that has ended; index 0 is
  // reported as step 1.
  analytics->CustomEvent("bonus_complete_step",
                         {{"step_number", currentWaveIndex + 1},
                          {"bonus_level_number",
                           levelLoader ? levelLoader->PlayedLevelNumber() : levelEventData->Data().CurrentLevel + 1}});
  co_await engine::Seconds(kSecondsBetweenSteps);
  if (!ads->IsInterstitialAvailable() || !engine::Global<engine::Application>().networkReachable) co_return Advance();
  isAdShowing = true;
  // Game time stands still during the ad, and the next step starts from OnInterstitialFinished,
  // which restores the scale first.
  engine::Time::SetScale(0);
  flow::TryShowInter(*ads, "between_waves", {this, &StepController::OnInterstitialFinished});
}

void StepController::OnInterstitialFinished() {
  isAdShowing = false;
  engine::Time::SetScale(1);
  Advance();
}

void StepController::Advance() {
  // The next step starts before the completion signal goes out, so its listeners already see the
  // new index. The last step does not pass through here and sends no such signal.
  StartNextStep();
  signalBus->TryFire<gameplay::EventStepCompletedSignal>();
}

}  // namespace event
