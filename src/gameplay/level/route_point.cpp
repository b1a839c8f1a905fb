/*
 * Counts down the triggerables that a visit to a route point waits for. EnterPoint subscribes to
 * those still to be triggered, and each reports once through ProcessTriggerActivation, which
 * raises the final event when none is left. A second count, of kill-cam triggers, is taken on
 * waking and runs on across visits. Deactivating a point only stops it being entered; a visit
 * under way goes on counting.
 */
#include "gameplay/level/route_point.h"

#include "engine/assets/fields.h"
#include "engine/core/global.h"
#include "engine/render/debug_lines.h"
#include "engine/scene/node.h"
#include "gameplay/enemies/hostile_npc.h"

namespace gameplay {

void RoutePoint::Describe(engine::Fields& fields) {
  fields("lookAtPointOffset", lookAtPointOffset);
  fields("offsetTurnsWithNode", offsetTurnsWithNode);
  fields("shouldWaitForAllTriggers", shouldWaitForAllTriggers);
  fields("triggerContainers", triggerContainers);
  fields("type", type);
}

void RoutePoint::OnWake() {
  canInitialize = true;
  killCamTriggersCount = CountKillCamTriggers();
}

engine::Vec3 RoutePoint::Position() const { return GetNode()->Position(); }

engine::Vec3 RoutePoint::LookAtPoint() const {
  return Position() + (offsetTurnsWithNode ? GetNode()->TransformDirection(lookAtPointOffset) : lookAtPointOffset);
}

void RoutePoint::EnterPoint() {
  if (!canInitialize) return;
  triggersLeftToActivate = 0;
  for (TriggerableContainer* container : triggerContainers) {
    ITriggerable* triggerable = container ? container->Triggerable() : nullptr;
    // One that is already triggered may never raise its event again, so counting it could hold the
    // visit up for good.
    if (!triggerable || triggerable->IsTriggered()) continue;
    ++triggersLeftToActivate;
    // Left over from an earlier visit, it would count this one twice.
    triggerable->OnTriggered.Remove(this, &RoutePoint::ProcessTriggerActivation);
    triggerable->OnTriggered.Add(this, &RoutePoint::ProcessTriggerActivation);
    // Comes after the subscription, so that an event raised from inside this call is not missed.
    triggerable->Initialize();
  }
  if (triggersLeftToActivate > 0) return;
  shouldWaitForAllTriggers = false;
  OnAllTriggersActivated.Raise();
}

void RoutePoint::ProcessTriggerActivation(ITriggerable& triggerable) {
  --triggersLeftToActivate;
  triggerable.OnTriggered.Remove(this, &RoutePoint::ProcessTriggerActivation);
  // The order of the tests matters: only a kill-cam trigger lowers the count. With two of them,
  // the first leaves 1 and nothing is raised; the second leaves 0 and raises the event, provided a
  // container of this point still holds it.
  if (IsKillCamTrigger(&triggerable) && --killCamTriggersCount <= 0 && GetTriggerableContainer(triggerable)) {
    OnAllKillCamTriggersActivated.Raise(dynamic_cast<IKillCamTrigger&>(triggerable).KillCamTransform());
  }
  if (triggersLeftToActivate <= 0) OnAllTriggersActivated.Raise();
}

void RoutePoint::ExitPoint() {
  // With nothing pending the event is raised again on leaving, so listeners must be ready to hear
  // it more than once in a visit.
  if (triggersLeftToActivate <= 0) OnAllTriggersActivated.Raise();
}

void RoutePoint::SetActiveNpc(bool isActive) {
  for (const auto& container : triggerContainers) {
    // Containers that are not hostile NPCs keep their present state.
    if (container.As<HostileNPC>()) container->GetNode()->SetActive(isActive);
  }
}

int RoutePoint::CountKillCamTriggers() const {
  return static_cast<int>(std::ranges::count_if(triggerContainers, [](TriggerableContainer* container) {
    return container && IsKillCamTrigger(container->Triggerable());
  }));
}

bool RoutePoint::IsKillCamTrigger(const ITriggerable* triggerable) {
  // The cast of a null pointer gives null, so a container without a triggerable counts as no
  // kill-cam trigger.
  return dynamic_cast<const IKillCamTrigger*>(triggerable) != nullptr;
}

TriggerableContainer* RoutePoint::GetTriggerableContainer(const ITriggerable& triggerable) const {
  for (TriggerableContainer* container : triggerContainers) {
    if (container && container->Triggerable() == &triggerable) return container;
  }
  return nullptr;
}

void RoutePoint::DrawGizmos() {
  constexpr engine::Vec3 kMarkerSize(0.5f);
  auto& lines = engine::Global<engine::DebugLines>();
  lines.AddWireBox(Position(), kMarkerSize, engine::kYellow);
  lines.AddLine(Position(), LookAtPoint(), engine::kMagenta);
  lines.AddWireBox(LookAtPoint(), kMarkerSize, engine::kMagenta);
}

void JumpPoint::Describe(engine::Fields& fields) {
  RoutePoint::Describe(fields);
  fields("height", height);
}

}  // namespace gameplay
