/*
 * Builds a row of marks from the level's steps and styles them by how many are completed. Init
 * makes the marks, and later updates only restyle them through Style. The step controller is
 * looked up anew on every call, so progress is read from the level and not stored here.
 */
#include "event/ui/tracker/event_progress_tracker_widget.h"

#include <utility>

#include "engine/assets/fields.h"
#include "engine/inject/container.h"
#include "engine/scene/node.h"
#include "engine/ui/layout.h"
#include "event/waves/event_level_controller.h"
#include "event/waves/step_controller.h"
#include "gameplay/level/game_data_model.h"

namespace event {

void EventProgressTrackerWidget::Describe(engine::Fields& fields) {
  fields("itemsLayoutGroup", itemsLayoutGroup);
  fields("itemPrefab", itemPrefab);
}

void EventProgressTrackerWidget::Inject(engine::Container& container) {
  gameDataModel = container.Resolve<gameplay::GameDataModel>();
}

const StepController* EventProgressTrackerWidget::Steps() const {
  const EventLevelController* level = EventLevelController::Current(*gameDataModel);
  return level ? &level->StepController() : nullptr;
}

int EventProgressTrackerWidget::RunningStep() const { return Steps() ? Steps()->CompletedSteps() : 0; }

void EventProgressTrackerWidget::Init() {
  // The list is emptied before the old nodes are destroyed, so it never holds a destroyed mark.
  // They go at once, which leaves only new marks for the Rebuild below.
  for (const auto& item : std::exchange(items, {})) item->GetNode()->DestroyImmediate();
  GetNode()->SetActive(true);
  if (!Steps()) return;
  for (int i = 0; i < Steps()->StepsCount(); ++i) {
    items.emplace_back(engine::Instantiate(*itemPrefab, itemsLayoutGroup->GetNode()));
  }
  UpdateInfo();
  itemsLayoutGroup->Rebuild();
}

void EventProgressTrackerWidget::BlinkItems() {
  const int running = RunningStep();
  // With every step completed, the running index equals the number of marks and nothing blinks.
  // Without a level the index is 0, and the size check covers an empty row.
  if (running >= 0 && running < std::ssize(items)) items[running]->FailBlink();
}

void EventProgressTrackerWidget::StopBlink() {
  for (const auto& item : items) item->StopBlink();
}

void EventProgressTrackerWidget::Style(int running, flow::EProgressTrackerItemState reached) {
  using enum flow::EProgressTrackerItemState;
  const StepController* steps = Steps();
  for (int i = 0; steps && i < std::ssize(items); ++i) {
    // With 5 marks and running at 2, marks 0 and 1 are Previous, 2 gets the reached state, and 3
    // and 4 are Next. WinState passes 5, so all become Previous and its reached state is never
    // used.
    items[i]->Setup(i < running ? Previous : i == running ? reached : Next, steps->IsAbilityStep(i));
  }
}

}  // namespace event
