/*
 * Turns enemy deaths into coins and floating labels. A death signal picks a label, places it over
 * the enemy, starts it, then credits and saves the reward. Labels are reused: each returns to the
 * idle list when its animation ends, and a new one is made only when that list is empty.
 */
#include "event/ui/hud/npc_death_coins_widget.h"

#include "engine/assets/fields.h"
#include "engine/inject/container.h"
#include "engine/inject/signal_bus.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "event/waves/event_level_controller.h"
#include "framework/storage/user.h"
#include "gameplay/enemies/npc_behaviour_settings.h"
#include "gameplay/level/game_data_model.h"
#include "gameplay/player/camera_controller.h"
#include "gameplay/signals/game_signals.h"

namespace event {

void NPCDeathCoinsWidget::Describe(engine::Fields& fields) {
  fields("coinsWidget", coinsWidget);
  fields("additiveY", additiveY);
}

void NPCDeathCoinsWidget::Inject(engine::Container& container) {
  payer.Inject(container);
  signalBus = container.Resolve<engine::SignalBus>();
  user = container.Resolve<framework::User>();
  cameraController = container.Resolve<gameplay::CameraController>();
  npcBehaviourSettings = container.Resolve<gameplay::NpcBehaviourSettings>();
  gameDataModel = container.Resolve<gameplay::GameDataModel>();
}

void NPCDeathCoinsWidget::OnWake() { signalBus->Subscribe(this, &NPCDeathCoinsWidget::ProcessDeathNpcSignal); }

void NPCDeathCoinsWidget::ProcessDeathNpcSignal(const gameplay::DeathNpcSignal& signal) {
  const EventLevelController* level = EventLevelController::Current(*gameDataModel);
  // Outside an event level a death pays nothing and shows no label.
  if (!level) return;
  const int reward = npcBehaviourSettings->deathReward;
  const engine::Vec3 toEnemy = signal.Point - level->PlayerPoint();
  CoinsWidget& label = GetWidget();
  label.SetAnchoredPosition(LabelPosition(signal.Point));
  // A vector's dot product with itself is its squared length, which is what CoinsWidget expects:
  // an offset of (1, 0, 2) gives 5.
  label.Init(glm::dot(toEnemy, toEnemy), reward);
  // Credited at once, not when the label ends, so the balance does not depend on the animation
  // playing out.
  user->SetCoinsCount(user->CoinsCount() + reward);
  user->Save();
}

engine::Vec2 NPCDeathCoinsWidget::LabelPosition(engine::Vec3 enemy) const {
  const engine::Camera& camera = cameraController->Camera();
  const engine::Vec2 viewport(camera.WorldToViewportPoint(enemy + engine::kUp));
  const engine::Vec2 canvasSize = engine::RectOf(*GetNode()->GetInParents<engine::Canvas>()->GetNode()).size;
  // Viewport coordinates have their centre at 0.5, label positions at zero. On a 1000 by 2000
  // canvas, (0.75, 0.5) becomes (250, 0), and the default additiveY lifts it to (250, 400).
  return (viewport - 0.5f) * canvasSize + engine::Vec2(0, additiveY);
}

CoinsWidget& NPCDeathCoinsWidget::GetWidget() {
  if (spawnedCoinsWidgets.empty()) {
    CoinsWidget* made = engine::Instantiate(*coinsWidget, GetNode());
    // Subscribed once, on creation. A reused label keeps the subscription; adding it again would
    // put the label in the idle list twice.
    made->OnAnimationEnd.Add(this, &NPCDeathCoinsWidget::OnAnimationEnd);
    return *made;
  }
  CoinsWidget& idle = *spawnedCoinsWidgets.front();
  // Taken off the list while it plays, so two deaths close together get different labels.
  spawnedCoinsWidgets.erase(spawnedCoinsWidgets.begin());
  return idle;
}

void NPCDeathCoinsWidget::OnAnimationEnd(CoinsWidget& widget) { spawnedCoinsWidgets.emplace_back(&widget); }

void NPCDeathCoinsWidget::AddMoneyFromTag(double money, engine::Vec3 position) {
  payer.PayFromPoint(money, position);
  user->Save();
}

}  // namespace event
