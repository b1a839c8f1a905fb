#pragma once

#include "engine/tween/tween.h"
#include "gameplay/abilities/ability_type.h"
#include "gameplay/weapons/base_skin_view.h"

namespace engine {
class ParticleSystem;
class SignalBus;
}  // namespace engine

namespace gameplay {

class GameDataModel;
struct AbilityActivatedSignal;

/// The particles that show on a weapon once the player has bought an element in an event level.
struct ElementParticles {
  void Describe(engine::Fields& fields);
  /// Does nothing for any other type.
  void Play(EAbilityType type) const;

  engine::Ref<engine::ParticleSystem> freezParticles;
  engine::Ref<engine::ParticleSystem> fireParticles;
  engine::Ref<engine::ParticleSystem> electroParticles;
};

/// What is seen of a weapon, on the player's body. Its controller decides; the view moves.
class BaseWeapon : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void Inject(engine::Container& container) override;

  // These two start a movement. Await the result for its end; it is empty for a view that reports that by an event.
  /// Sets off towards a point of that node.
  virtual engine::Tween OnEnter(engine::Vec3 point, engine::Node* transformOfPoint) = 0;
  /// Returns to the hand.
  virtual engine::Tween OnExit() = 0;
  /// One frame of work on the target.
  virtual void OnAct() = 0;

  virtual void ShowUpgradeVFX();
  /// Those of its skin.
  virtual AbilityList GetAbilities() const { return {}; }

 protected:
  void OnWake() override;
  virtual void ShowElement(EAbilityType type) = 0;
  /// Puts the new skin under `skinParent` and destroys the old one, if there is one.
  void ReplaceSkin(BaseSkinView* oldSkin, BaseSkinView& newSkin) const;
  engine::Node* Shoulder() const { return shoulder; }

  engine::Ref<engine::SignalBus> signalBus;

 private:
  void OnAbilityActivatedSignal(const AbilityActivatedSignal& signal);

  engine::Ref<engine::ParticleSystem> upgradeVFX;
  engine::Ref<engine::Node> skinParent;
  /// Where the arm of a skin starts, on the player's body.
  engine::Ref<engine::Node> shoulder;
  engine::Ref<GameDataModel> gameDataModel;
};

}  // namespace gameplay
