/*
 * Collects a room's items once, when the room wakes, and passes its switching on to them. LeveEnd
 * acts on the room's route instead and leaves the items as they are.
 */
#include "gameplay/level/room_view.h"

#include "engine/assets/fields.h"
#include "engine/core/task.h"
#include "engine/scene/node.h"
#include "gameplay/level/route.h"

namespace gameplay {

void RoomItem::Describe(engine::Fields& fields) { fields("deactivateDelay", deactivateDelay); }

void RoomItem::Activate() { GetNode()->SetActive(true); }

void RoomItem::Deactivate() { Start(DeactivateLater()); }

engine::Task RoomItem::DeactivateLater() {
  // A delay of zero or less skips the wait altogether.
  if (deactivateDelay > 0) co_await engine::RealSeconds(deactivateDelay);
  GetNode()->SetActive(false);
}

void RoomView::Describe(engine::Fields& fields) {
  fields("roomRote", roomRote);
  fields("turnOffNpcs", turnOffNpcs);
}

void RoomView::OnWake() {
  const std::vector<IRoomItem*> found = GetNode()->GetAllInChildren<IRoomItem>();
  roomItems.assign(found.begin(), found.end());
}

void RoomView::Activate() {
  for (IRoomItem* item : roomItems) {
    // An item may have gone since the room woke, so each reference is tested before use.
    if (item) item->Activate();
  }
}

void RoomView::Deactivate() {
  for (IRoomItem* item : roomItems) {
    if (item) item->Deactivate();
  }
}

void RoomView::LeveEnd() { roomRote->Deactivate(); }

}  // namespace gameplay
