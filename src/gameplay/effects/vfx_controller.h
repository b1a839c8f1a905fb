#pragma once

#include <map>
#include <vector>

#include "engine/scene/template.h"
#include "gameplay/effects/effect_view.h"

namespace gameplay {

enum class VfxType { BarrelExplosion, BoxExplosion, ElectroTrail, BulletExplosion };

struct VfxData {
  void Describe(engine::Fields& fields);

  engine::TemplateOf<gameplay::EffectView> EffectView;
  VfxType Type = VfxType::BarrelExplosion;
};

/// The pool of short effects that all levels share. It grows to the most of each kind that ever played at once.
class VfxController final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override { fields("vfxTemplates", vfxTemplates); }

  /// Null for a kind without a template.
  EffectView* Play(VfxType type, engine::Vec3 position);
  const EffectView* GetParticleTemplate(VfxType type) const;
  /// Stops every effect; those in use stay so.
  void Clear();

 private:
  EffectView* Take(VfxType type);

  std::vector<VfxData> vfxTemplates;
  std::map<VfxType, std::vector<engine::Ref<EffectView>>> particlesPool;
};

}  // namespace gameplay
