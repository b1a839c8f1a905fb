#pragma once

#include <memory>
#include <string>

#include "engine/assets/asset.h"
#include "engine/core/color.h"
#include "engine/inject/signal_bus.h"
#include "gameplay/abilities/ability_type.h"
#include "gameplay/skins/cost_data.h"

namespace engine {
class Sprite;
}

namespace gameplay {

/// A power-up, sold between the waves of an event level or carried by a weapon skin. The asset itself remembers its
/// uses until it is reset, for everybody who holds it. Most kinds only hold numbers, which the systems they affect
/// look up through `AbilityController`.
class AbilityAsset : public engine::Config {
 public:
  enum class UseType { Limited, No_Limited };

  void Describe(engine::Fields& fields) override;
  void Inject(engine::Container& container) override;

  /// Uses it whatever `CanUse` says, without the kind's own effect.
  virtual void ForceUse();
  /// Does nothing and returns false unless it `CanUse`.
  bool Use();
  virtual void ResetAbility();
  /// `format` is `descriptionFormat` or its translation.
  virtual std::string GetDescription(std::string_view format) const { return std::string(format); }
  std::string GetDescription() const { return GetDescription(descriptionFormat); }

  bool CanUse() const;
  bool Activated() const { return activated; }
  /// Always 1 for an ability without a limit.
  int UsedTime() const { return useType == UseType::No_Limited ? 1 : usedTime; }

  std::shared_ptr<engine::Sprite> icon;
  engine::Color backColor = engine::kWhite;
  engine::Color headerColor = engine::kWhite;
  CostData costData;
  int canUseAmountTime = 0;
  UseType useType = UseType::Limited;
  /// Some kinds fix their own in `Init`.
  EAbilityType abilityType = EAbilityType::None;
  /// The ability that this one improves, and that must be active first.
  std::shared_ptr<AbilityAsset> parentAbilityType;
  /// The first shop visit at which it may be offered.
  int showAfterIteration = 0;
  std::string title;
  std::string descriptionFormat;
  int level = 0;

 protected:
  virtual void Init();
  /// The kind's own effect, after a successful `Use`.
  virtual void OnUsed() {}

  template <class Signal>
  void TryFire(const Signal& signal = {}) const {
    if (signalBus) signalBus->TryFire(signal);
  }

  /// The ability of that type, if it is a `T` and has been used.
  template <class T>
  const T* FindActive(EAbilityType type) const {
    return dynamic_cast<const T*>(FindActive(type));
  }
  const AbilityAsset* FindActive(EAbilityType type) const;

  int usedTime = 0;
  bool activated = false;
  engine::Ref<engine::SignalBus> signalBus;
  engine::Ref<engine::Container> diContainer;
};

}  // namespace gameplay
