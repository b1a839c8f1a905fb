#pragma once

#include "gameplay/abilities/ability_asset.h"

namespace engine {
class Template;
}

namespace gameplay {

/// Raises one weapon stat, which its type names, with every use.
class IncreasePercentValueAbility final : public AbilityAsset {
 public:
  void Describe(engine::Fields& fields) override;
  using AbilityAsset::GetDescription;
  std::string GetDescription(std::string_view format) const override;

  /// The fraction to add.
  float GetIncreasePercent() const { return increaseValuePercent / 100 * static_cast<float>(usedTime); }

  /// In percent.
  float increaseValuePercent = 5;
  bool showUpgradeVfx = false;

 private:
  void OnUsed() override;
};

/// Makes killed enemies drop items more often.
class SpawnIncreaseChanceAbility final : public AbilityAsset {
 public:
  void Describe(engine::Fields& fields) override;

  float IncreaseChancePercent() const { return increaseChancePercent * static_cast<float>(UsedTime()); }

  /// A fraction.
  float increaseChancePercent = 0.1f;
};

/// Thrown enemies explode on whatever they strike.
class ExplosionEnemyAbility final : public AbilityAsset {
 public:
  void Describe(engine::Fields& fields) override;

  float explosionRadius = 2;

 private:
  void Init() override;
};

class ImproveSlowmoAbility final : public AbilityAsset {
 public:
  void Describe(engine::Fields& fields) override;

  /// A fraction.
  float additiveDecreasePercent = 0;

 private:
  void Init() override;
};

/// Slows enemies and their bullets.
class SlowmoAbility final : public AbilityAsset {
 public:
  void Describe(engine::Fields& fields) override;

  /// The share of their speed that they keep: above 0 and at most 1.
  float Percent() const;

  /// A fraction.
  float decreasePercent = 0;

 private:
  void Init() override;
};

/// Adds a turret with every use, forced ones too.
class TurretAbility final : public AbilityAsset {
 public:
  void Describe(engine::Fields& fields) override;
  void ForceUse() override;

  std::shared_ptr<engine::Template> turretTemplate;
  float shootCooldown = 1;
  float bulletSpeed = 5;
  float shootRadius = 3;
};

class ImproveTurretAbility final : public AbilityAsset {
 public:
  void Describe(engine::Fields& fields) override;

  /// Fractions.
  float increaseCooldownPercent = 0.1f;
  float increaseRadiusPercent = 0.1f;

 private:
  void OnUsed() override;
};

}  // namespace gameplay
