#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/inject/lifecycle.h"

namespace engine {
class SignalBus;
}

namespace gameplay {

class BaseLevelView;
class CustomGameConfig;
class IBasePlayerController;
class WeaponsController;

class IBaseLevelController {
 public:
  virtual ~IBaseLevelController() = default;

  virtual void StartLevel() = 0;
  virtual void StopLevel() = 0;
  virtual void PlayerDead() = 0;
  virtual void ResetProgress() = 0;
};

/// Starts, stops and revives the player, the weapons and the view of a level together. The game states reach it
/// through `GameDataModel`. Starting a level and leaving it both end `gamePause`.
class BaseLevelController : public engine::Object,
                            public IBaseLevelController,
                            public engine::IInitializable,
                            public engine::IDisposable {
 public:
  void Inject(engine::Container& container) override;
  void Initialize() override;
  void Dispose() override;

  void StartLevel() override;
  void StopLevel() override;
  virtual void Revive();
  void PlayerDead() override;
  void ResetProgress() override;

  engine::Vec3 PlayerPoint() const;

 protected:
  engine::Ref<IBasePlayerController> playerController;
  engine::Ref<engine::SignalBus> signalBus;
  engine::Ref<CustomGameConfig> customGameConfig;
  engine::Ref<WeaponsController> weaponsController;
  engine::Ref<BaseLevelView> baseLevelView;

 private:
  void Halt();
};

}  // namespace gameplay
