/*
 * Moves the player between a fixed standing point and a boss, and hands out the slots around the
 * player that enemies walk to. OverridePosition starts a pull, Tick moves the player while canMove
 * is set, GoToTruePos ends the pull, and MoveHome then brings the player back and announces the
 * arrival. isTruePos is false from the first pulled step until that arrival. The slot rings are
 * built in Initialize, after the player has been placed.
 */
#include "event/waves/player/event_player_controller.h"

#include "engine/inject/container.h"
#include "event/waves/event_level_view.h"
#include "gameplay/enemies/hostile_npc.h"
#include "gameplay/enemies/npc_behaviour_settings.h"
#include "gameplay/player/camera_controller.h"
#include "gameplay/player/player_entity_visual.h"
#include "gameplay/player/player_settings.h"

namespace event {
namespace {

using engine::Vec3;
using gameplay::PointToMove;

float SqrDistance(const PointToMove& slot, Vec3 point) {
  return engine::LengthSquared(slot.pointToMove->Position() - point);
}

/// The first of equals; null if there is none.
PointToMove* NearestSlot(std::vector<PointToMove>& ring, Vec3 point, bool onlyFree) {
  PointToMove* nearest = nullptr;
  for (PointToMove& slot : ring) {
    if (onlyFree && slot.reservedNpc) continue;
    if (!nearest || SqrDistance(slot, point) < SqrDistance(*nearest, point)) nearest = &slot;
  }
  return nearest;
}

}  // namespace

void EventPlayerController::Inject(engine::Container& container) {
  BasePlayerController::Inject(container);
  eventLevelView = container.Resolve<EventLevelView>();
  npcBehaviourSettings = container.Resolve<gameplay::NpcBehaviourSettings>();
  cameraController->SetLightActive(false);
}

void EventPlayerController::Initialize() {
  BasePlayerController::Initialize();
  Reset();
  CreatePoints();
}

void EventPlayerController::Reset() {
  eventLevelView->Init();
  hasReachedFinish = false;
  isTruePos = true;
  const Vec3 home = eventLevelView->StartPlayerPoint();
  const Vec3 lookAtPoint = eventLevelView->PlayerLookAtPoint();
  StandAt(home, engine::LookRotation(engine::Normalized(lookAtPoint - home)), lookAtPoint);
}

void EventPlayerController::Tick() {
  if (!MayMove()) return;
  playerVisual->SetupRotation(cameraController->Rotation());
  // canMove starts out true, so unless a pull comes first, the first permitted tick runs MoveHome
  // at no distance, which announces an arrival and clears the flag.
  if (canMove) Move();
}

void EventPlayerController::Move() {
  if (IsPulled()) {
    // Takes the flag as it stands before this frame's step. Once it is set, one more step runs,
    // and then the player rests at the boss until GoToTruePos or a new pull sets canMove again.
    canMove = !reachedOvveriddenPosition;
    isTruePos = false;
    MoveToBoss(playerSettings->eventMoveToBossSpeed);
  } else {
    MoveHome();
  }
  PushPosition();
}

void EventPlayerController::MoveHome() {
  // The limit is a squared distance, so arrival counts within 0.1 of the standing point: 0.09 away
  // gives 0.0081 and snaps home, 0.2 away gives 0.04 and keeps moving.
  constexpr float kArrivalSqrDistance = 0.01f;
  const Vec3 home = eventLevelView->StartPlayerPoint();
  position = engine::MoveTowards(position, home, playerSettings->eventMoveOutBossSpeed * engine::Time::Delta());
  if (engine::LengthSquared(home - position) >= kArrivalSqrDistance) return;
  position = home;
  cameraController->SetLookAtPoint(eventLevelView->PlayerLookAtPoint());
  // Both flags are settled before the arrival is announced. A listener may call OverridePosition,
  // which sets canMove, and clearing it afterwards would cancel that pull.
  canMove = false;
  isTruePos = true;
  InvokeTruePos();
}

void EventPlayerController::ProcessHookBossSignal(const gameplay::HookBossSignal& signal) {
  OverridePosition(signal.TargetTransform);
}

void EventPlayerController::OverridePosition(engine::Node* target) {
  // Looking past the boss keeps the view steady as the player closes in.
  constexpr float kLookBeyond = 5;
  if (!target) return;
  // A pull that starts while the player is still away replaces the way home, so the arrival is
  // announced now. Otherwise bosses that StepController holds back until then would go on waiting.
  if (!isTruePos) InvokeTruePos();
  // Height is left out of the direction, so the look-at point keeps the target's height. From the
  // origin to a target at (3, 4, 4) it is (0.6, 0, 0.8), which puts the look-at point at (6, 4,
  // 8).
  const Vec3 towards = engine::Normalized(engine::ProjectOnPlane(target->Position() - position, engine::kUp));
  cameraController->SetLookAtPoint(target->Position() + towards * kLookBeyond);
  StartPull(target);
  canMove = true;
}

void EventPlayerController::GoToTruePos() {
  EndPull();
  reachedOvveriddenPosition = true;
  canMove = true;
}

void EventPlayerController::ProcessPlayerDeathSignal(const gameplay::PlayerDeathSignal&) {
  if (isAlive) Die();
}

void EventPlayerController::CreatePoints() {
  // The innermost ring lies this far within striking distance.
  constexpr float kReachMargin = 0.25f;
  playerVisual->CreatePointsToMove(npcBehaviourSettings->meleeAttackApproachDistance - kReachMargin);
  for (const auto& nodes : playerVisual->PointToMove()) {
    const int lineIndex = static_cast<int>(pointsToMove.size());
    auto& ring = pointsToMove.emplace_back();
    for (const auto& node : nodes) ring.push_back({static_cast<int>(ring.size()), node, nullptr, lineIndex});
  }
}

// Returns the nearest free slot of the first ring that has one; when all are taken, the nearest
// slot of the last ring is shared. A free slot is reserved only within a squared distance of 3,
// about 1.73 units, so an enemy farther off holds nothing and may get another slot next time. The
// reference points into pointsToMove, which must not grow while it is held.
PointToMove& EventPlayerController::GetEmptyPoint(gameplay::HostileNPC& npc, bool reserve) {
  constexpr float kReserveSqrDistance = 3;
  const Vec3 from = npc.Position();
  for (auto& ring : pointsToMove) {
    PointToMove* slot = NearestSlot(ring, from, true);
    if (!slot) continue;
    if (reserve && SqrDistance(*slot, from) < kReserveSqrDistance) slot->reservedNpc = &npc;
    return *slot;
  }
  PointToMove* taken = pointsToMove.empty() ? nullptr : NearestSlot(pointsToMove.back(), from, false);
  if (!taken) throw std::logic_error("The player's template has no approach slots");
  return *taken;
}

void EventPlayerController::UpdatePointState(int line, int index, gameplay::HostileNPC* reservedNpc) {
  pointsToMove.at(line).at(index).reservedNpc = reservedNpc;
}

}  // namespace event
