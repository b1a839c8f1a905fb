/*
 * Offers the drill's and the hook's numbers through two separate interfaces, so that code using
 * one need not know of the other or of skins at all. One provider implements both and answers from
 * two `SkinInfo` members, which `Initialize` and the change handlers fill. The getters do no
 * lookup, so they are cheap enough to call every frame.
 */
#pragma once

#include "engine/core/ref.h"
#include "engine/inject/lifecycle.h"
#include "gameplay/skins/skins_config.h"

namespace gameplay {

class SkinData;

class IDrillStats {
 public:
  // Virtual, so that an object can be destroyed through a pointer to this interface.
  virtual ~IDrillStats() = default;
  virtual float DrillStrength() const = 0;
  virtual float DrillOverheatTime() const = 0;
  virtual float DrillCoolTime() const = 0;
};

class IHookStats {
 public:
  virtual ~IHookStats() = default;
  virtual float HookDistance() const = 0;
  virtual float HookSpeedForward() const = 0;
  virtual float HookSpeedBack() const = 0;
};

/// The stats of the equipped skins. If the stored skin is not in the catalogue, the kind's default one serves.
class WeaponStatsProvider final : public engine::Object,
                                  public IDrillStats,
                                  public IHookStats,
                                  public engine::IInitializable {
 public:
  void Inject(engine::Container& container) override;
  void Initialize() override;

  float DrillStrength() const override { return currentDrillInfo.DrillForce; }
  float DrillOverheatTime() const override { return currentDrillInfo.DrillOverheatTime; }
  float DrillCoolTime() const override { return currentDrillInfo.DrillCoolTime; }
  // What the interface calls a hook is the grapple in the skin data, so the three hook getters
  // read `currentGrappleInfo`.
  float HookDistance() const override { return currentGrappleInfo.GrappleDistance; }
  float HookSpeedForward() const override { return currentGrappleInfo.GrappleSpeedForward; }
  float HookSpeedBack() const override { return currentGrappleInfo.GrappleSpeedBack; }

 private:
  void OnDrillChanged(const std::string& id);
  void OnGrappleChanged(const std::string& id);

  engine::Ref<SkinData> skinData;
  engine::Ref<SkinsConfig> skinsConfig;
  // Held by value, so the getters work before `Initialize` too, and then give what a default
  // `SkinInfo` holds. The same goes for a kind for which no config is found.
  SkinInfo currentDrillInfo;
  SkinInfo currentGrappleInfo;
};

}  // namespace gameplay
