#pragma once

#include "engine/core/ref.h"
#include "engine/inject/lifecycle.h"
#include "gameplay/skins/skins_config.h"

namespace gameplay {

class SkinData;

/// Loads the skin record and gives a new player the first default skin of each kind.
class SkinsDefaultDataController final : public engine::Object, public engine::IInitializable {
 public:
  void Inject(engine::Container& container) override;
  void Initialize() override;

 private:
  void Fill(ESkinType type);

  engine::Ref<SkinData> skinData;
  engine::Ref<SkinsConfig> skinsConfig;
};

}  // namespace gameplay
