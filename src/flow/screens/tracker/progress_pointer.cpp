/*
 * Places the arrow from the number of markers, then stretches the line to meet it. The count comes
 * from the event level or the main level, whichever mode is on.
 */
#include "flow/screens/tracker/progress_pointer.h"

#include "engine/inject/container.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/level/game_data_model.h"
#include "gameplay/level/level_controller.h"

namespace flow {

void ProgressPointer::Describe(engine::Fields& fields) {
  fields("lineTransform", lineTransform);
  fields("arrowTransform", arrowTransform);
  fields("widthStartValue", widthStartValue);
  fields("xPosValue", xPosValue);
}

void ProgressPointer::Inject(engine::Container& container) {
  gameDataModel = container.Resolve<gameplay::GameDataModel>();
}

void ProgressPointer::ShowWidget() {
  const gameplay::GameDataModel& game = *gameDataModel;
  if (game.IsEvent && game.EventCurrentLevel) UpdateView(game.EventCurrentLevel->StepCount());
  if (!game.IsEvent && game.CurrentLevel) UpdateView(game.CurrentLevel->RoomCount());
}

void ProgressPointer::UpdateView(int roomCount) {
  // Half a row to the left of `xPosValue`: 3 rooms give 35.5 - 77 * 3 * 0.5 = -80.
  Init(xPosValue + widthStartValue * static_cast<float>(roomCount) * 0.5f);
}

void ProgressPointer::Init(float arrowX) {
  arrowTransform->SetAnchoredPosition({arrowX, arrowTransform->AnchoredPosition().y});
  MoveLineToArrow();
}

void ProgressPointer::MoveLineToArrow() {
  constexpr float kRightEnd = 270;
  // The right end stays put, so the width alone moves the left end: an arrow at -80 needs 350.
  lineTransform->SetSizeDelta({kRightEnd - arrowTransform->AnchoredPosition().x, lineTransform->SizeDelta().y});
}

}  // namespace flow
