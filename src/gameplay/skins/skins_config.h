#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "gameplay/skins/cost_data.h"

namespace gameplay {

enum class ESkinType { Unknown, Drill, Grapple };

/// Keys of textures.
struct SkinIconData {
  void Describe(engine::Fields& fields);

  std::string IconPath;
  /// The silhouette shown while the skin is locked.
  std::string BackIconPath;
};

struct SkinInfo {
  void Describe(engine::Fields& fields);

  std::string Name;
  /// The first such skin of each kind is given to a new player.
  bool IsDefault = false;
  int Price = 0;
  gameplay::CostData CostData;
  SkinIconData IconData;

  /// Damage of one hit.
  float DrillForce = 0;
  /// Seconds of drilling until it overheats, and for a drill that hot to cool.
  float DrillOverheatTime = 0;
  float DrillCoolTime = 0;

  /// Metres a second, and metres.
  float GrappleSpeedForward = 0;
  float GrappleSpeedBack = 0;
  float GrappleDistance = 0;

  /// Keys of the templates for the player's hand and for the shop.
  std::string templatePath;
  std::string previewPath;
};

struct SkinConfig {
  void Describe(engine::Fields& fields);

  /// Unique in the catalogue. See `SkinData::GetSkinTypeBy` for the letters it must and must not have.
  std::string Id;
  SkinInfo Info;
};

struct SkinTypeConfigs {
  void Describe(engine::Fields& fields);

  ESkinType SkinType = ESkinType::Unknown;
  std::vector<SkinConfig> Data;
};

/// The catalogue of weapon skins. Lookups give null, or an empty list, for what it does not hold.
class SkinsConfig final : public engine::Config {
 public:
  void Describe(engine::Fields& fields) override;

  std::span<const SkinConfig> GetConfigsByType(ESkinType type) const;
  const SkinConfig* GetConfig(ESkinType type, std::string_view skinId) const;
  const SkinConfig* GetConfigBy(ESkinType type, std::string_view id) const { return GetConfig(type, id); }
  /// Searches every kind, and tells which it was.
  const SkinConfig* GetConfig(std::string_view skinId, ESkinType& type) const;
  /// The skin with that id or, if there is none, the kind's default one.
  const SkinConfig* GetConfigOrDefault(ESkinType type, std::string_view skinId) const;

  /// Works out the ten bounds below from the skins.
  void FetchMinMaxStatsData();

  /// What the shop measures a grapple's speed and a drill's force against.
  float averageDistance = 25;
  float health = 100;
  std::vector<SkinTypeConfigs> data;

  // The ends of the shop's stat bars.
  float maxGrappleDistance = 0;
  float maxGrappleSpeed = 0;
  float maxDrillCooltime = 0;
  float maxDrillOverheatTime = 0;
  float maxDrillForce = 0;
  float minGrappleDistance = 0;
  float minGrappleSpeed = 0;
  float minDrillCooltime = 0;
  float minDrillOverheatTime = 0;
  float minDrillForce = 0;
};

struct SkinProgressConfigStruct {
  void Describe(engine::Fields& fields);

  std::string Id;
  /// How many won levels earn it.
  int CountForFull = 0;
};

/// The skins that level progress earns, in the order they are offered.
class SkinsProgressConfig final : public engine::Config {
 public:
  void Describe(engine::Fields& fields) override;

  std::vector<SkinProgressConfigStruct> data;
};

}  // namespace gameplay
