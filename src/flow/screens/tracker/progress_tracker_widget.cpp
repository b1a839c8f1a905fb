/*
 * Keeps one marker per room in `items` and styles them all from a single number, the rooms passed.
 * `UpdateInfo` rebuilds the row from the current level; the other calls only restyle or blink what
 * is there, and loop over nothing when the row is empty.
 */
#include "flow/screens/tracker/progress_tracker_widget.h"

#include "engine/inject/container.h"
#include "engine/ui/layout.h"
#include "gameplay/level/game_data_model.h"
#include "gameplay/level/level_controller.h"

namespace flow {

void ProgressTrackerWidget::Describe(engine::Fields& fields) {
  fields("itemsLayoutGroup", itemsLayoutGroup);
  fields("itemPrefab", itemPrefab);
}

void ProgressTrackerWidget::Inject(engine::Container& container) {
  gameDataModel = container.Resolve<gameplay::GameDataModel>();
}

void ProgressTrackerWidget::UpdateInfo() {
  ClearItems();
  const gameplay::LevelController* level = gameDataModel->CurrentLevel;
  const int count = level ? level->RoomCount() : 0;
  // No level counts as 0 rooms, so it hides the row just as a single room does.
  GetNode()->SetActive(count >= 2);
  if (count < 2) return;
  CreateItems(count, std::clamp(level->CurrentRoom(), 0, count));
  itemsLayoutGroup->Rebuild();
}

void ProgressTrackerWidget::CreateItems(int count, int levelsPassed) {
  for (int i = 0; i < count; ++i) items.emplace_back(engine::Instantiate(*itemPrefab, itemsLayoutGroup->GetNode()));
  UpdateItems(levelsPassed);
}

void ProgressTrackerWidget::ClearItems() {
  // `items` is emptied before the first marker is destroyed.
  for (ProgressTrackerItem* item : std::exchange(items, {})) item->GetNode()->DestroyImmediate();
}

void ProgressTrackerWidget::Style(int levelsPassed, EProgressTrackerItemState reached) {
  using enum EProgressTrackerItemState;
  for (int i = 0; i < std::ssize(items); ++i) {
    // With 4 markers and 1 passed: Previous, `reached`, Next, Next. With 4 passed no index
    // matches, so all are Previous, which is how `WinState` works.
    const EProgressTrackerItemState other = i < levelsPassed ? Previous : Next;
    items[i]->Setup(i == levelsPassed ? reached : other, i + 1 == std::ssize(items));
  }
}

void ProgressTrackerWidget::BlinkItems(int levelsPassed) {
  // Includes the current room, whose progress would go as well.
  for (int i = 0; i <= levelsPassed && i < std::ssize(items); ++i) items[i]->FailBlink();
}

void ProgressTrackerWidget::StopBlink() {
  for (ProgressTrackerItem* item : items) item->StopBlink();
}

}  // namespace flow
