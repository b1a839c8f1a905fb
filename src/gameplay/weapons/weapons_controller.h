#pragma once

#include "engine/inject/lifecycle.h"
#include "engine/physics/physics.h"
#include "gameplay/input/game_input_controller.h"

namespace engine {
class SignalBus;
}

namespace gameplay {

class BaseWeapon;
class CameraController;
class DrillController;
class ElementalEffects;
class HookController;
class IBasePlayerController;
class IHit;
class IHookedObject;
struct ShowUpgradeVFXSignal;

/// Stands between the finger and the two weapons. A touch does the first of these that it can: throw a held prop or
/// bullet, drill, throw a held enemy, fire the hook. Lifting the finger stops the drill.
class WeaponsController final : public engine::Object, public engine::IInitializable {
 public:
  void Inject(engine::Container& container) override;
  void Initialize() override;

  /// Starts listening, and uses the abilities of the equipped skins.
  void StartLevel();
  void EnableInput();
  /// Also stops the drill, since the finger's lifting would go unheard.
  void DisableInput();

 private:
  void SubscribeAll();
  void ProcessTouchStart(TouchData touch);
  void ProcessTouchEnd();
  void TryUseWeapon(const engine::RaycastHit& hit, const engine::Ray& ray);
  void TryUseWeapon(const engine::Ray& ray);

  void ProcessTouchHittedObject(IHit* target);
  void ProcessTouchHoockedObject(IHookedObject* target);
  void ApplyElements(const BaseWeapon& weapon, const engine::Object& target);
  void CheckWeaponsAbility();
  void OnEventStepStarted();
  void ProcessShowUpgradeVFXSignal(const ShowUpgradeVFXSignal& signal);

  engine::Ref<GameInputController> input;
  engine::Ref<IBasePlayerController> player;
  engine::Ref<DrillController> drill;
  engine::Ref<HookController> hook;
  engine::Ref<CameraController> cameraController;
  engine::Ref<engine::SignalBus> signalBus;
  std::shared_ptr<ElementalEffects> elements;

  engine::LayerMask layerMask = engine::LayerMask::All();
  bool isEventLevel = false;
  bool subscribed = false;
};

}  // namespace gameplay
