#pragma once

#include "engine/core/ref.h"
#include "engine/inject/lifecycle.h"
#include "gameplay/skins/skins_config.h"

namespace gameplay {

class PlayerEntityVisual;
class SkinData;

/// Puts the equipped skins into the player's hands, and swaps them whenever the equipment changes during the level.
class SkinsSpawnController final : public engine::Object, public engine::IInitializable {
 public:
  void Inject(engine::Container& container) override;
  void Initialize() override;

 private:
  void OnDrillChanged(const std::string& skinId);
  void OnGrappleChanged(const std::string& skinId);
  void SpawnDrill(const SkinConfig* skin);
  void SpawnGrapple(const SkinConfig* skin);

  engine::Ref<PlayerEntityVisual> playerVisual;
  engine::Ref<SkinsConfig> skinsConfig;
  engine::Ref<SkinData> skinData;
};

}  // namespace gameplay
