#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "event/ui/hud/coins_widget.h"
#include "flow/screens/toolkit/coins_payer.h"

namespace engine {
class SignalBus;
}

namespace framework {
class User;
}

namespace gameplay {
class CameraController;
class GameDataModel;
class NpcBehaviourSettings;
struct DeathNpcSignal;
}  // namespace gameplay

namespace event {

/// Pays the coins for each kill in an event level, and shows them over the enemy. The labels are its children, so its
/// centre must be the screen's.
class NPCDeathCoinsWidget final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void Inject(engine::Container& container) override;

  /// Pays coins that fly to the counter from a point, which kills do not.
  void AddMoneyFromTag(double money, engine::Vec3 position);

 private:
  void OnWake() override;
  void ProcessDeathNpcSignal(const gameplay::DeathNpcSignal& signal);
  engine::Vec2 LabelPosition(engine::Vec3 enemy) const;
  CoinsWidget& GetWidget();
  void OnAnimationEnd(CoinsWidget& widget);

  engine::TemplateOf<CoinsWidget> coinsWidget;
  /// Raises the labels, in canvas units.
  float additiveY = 400;

  /// The idle ones.
  std::vector<engine::Ref<CoinsWidget>> spawnedCoinsWidgets;

  flow::CoinsPayer payer;
  engine::Ref<engine::SignalBus> signalBus;
  engine::Ref<framework::User> user;
  engine::Ref<gameplay::CameraController> cameraController;
  engine::Ref<gameplay::NpcBehaviourSettings> npcBehaviourSettings;
  engine::Ref<gameplay::GameDataModel> gameDataModel;
};

}  // namespace event
