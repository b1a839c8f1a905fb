/*
 * Announces waves by setting a title and triggering the animator. A wave's number arrives either
 * with the step signal or, for a wave already running when the widget wakes, from the level's step
 * controller. Both ways skip ability steps and end in Show.
 */
#include "event/ui/hud/wave_info_widget.h"

#include <string>

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/inject/container.h"
#include "engine/inject/signal_bus.h"
#include "engine/ui/text.h"
#include "event/waves/event_level_controller.h"
#include "event/waves/step_controller.h"
#include "gameplay/level/game_data_model.h"
#include "gameplay/signals/game_signals.h"

namespace event {

void WaveInfoWidget::Describe(engine::Fields& fields) {
  fields("rootAnimator", rootAnimator);
  fields("titleText", titleText);
  fields("titleFormat", titleFormat);
}

void WaveInfoWidget::Inject(engine::Container& container) {
  signalBus = container.Resolve<engine::SignalBus>();
  gameDataModel = container.Resolve<gameplay::GameDataModel>();
}

void WaveInfoWidget::OnWake() {
  signalBus->Subscribe(this, &WaveInfoWidget::OnStepStarted);
  AnnounceRunningWave();
}

// The first wave starts some frames before the HUD is made.
void WaveInfoWidget::AnnounceRunningWave() {
  const EventLevelController* level = EventLevelController::Current(*gameDataModel);
  // A negative step is treated as nothing running yet; the signal will announce the first wave
  // then.
  if (!level || level->CurrentStep() < 0) return;
  const StepController& steps = level->StepController();
  // The count of completed steps is also the index of the running one: with steps 0 and 1 done, it
  // is 2.
  if (!steps.IsAbilityStep(steps.CompletedSteps())) Show(steps.VisualCompletedWaves());
}

void WaveInfoWidget::OnStepStarted(const gameplay::EventStepStartedSignal& signal) {
  if (!signal.IsAbilityStep) Show(signal.VisualWaveIndex);
}

void WaveInfoWidget::Show(int index) {
  // The number is shown exactly as passed in, so callers must supply the value players should
  // read.
  titleText->SetTerm(titleFormat, {std::to_string(index)});
  rootAnimator->SetTrigger("show_panel");
}

void WaveInfoWidget::Hide() { rootAnimator->SetTrigger("hide_panel"); }

}  // namespace event
