#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/inject/lifecycle.h"
#include "gameplay/signals/game_signals.h"

namespace engine {
class SignalBus;
}

namespace framework {
class ILevelResult;
}

namespace gameplay {

class BaseLevelView;
class CameraController;
class DrillView;
class HookView;
class PlayerEntityVisual;
class PlayerSettings;

/// The player, as enemies, weapons and the level see it.
class IBasePlayerController {
 public:
  virtual ~IBasePlayerController() = default;

  /// Where the feet are.
  virtual engine::Vec3 Position() const = 0;
  virtual engine::Vec3 Forward() const = 0;
  virtual bool IsAlive() const = 0;
  virtual gameplay::DrillView* DrillView() const = 0;
  virtual gameplay::HookView* HookView() const = 0;
  /// False only while a boss has drawn the player of an event level away from its standing point.
  virtual bool IsTruePos() const = 0;
  virtual bool HasReachedFinish() const = 0;

  virtual void StartGameLevel() = 0;
  virtual void Reset() = 0;
  /// Reports the level as won, once.
  virtual void FinishGameLevel() = 0;
  virtual void GoToTruePos() = 0;

  /// The player is back at its standing point.
  engine::Event<> OnTruePos;
};

/// What the player of a route and the player of an arena have in common: life, death, the finish, and being pulled to
/// a hooked boss. The player is a point, which carries the camera and the weapons along.
class BasePlayerController : public engine::Object,
                             public IBasePlayerController,
                             public engine::IInitializable,
                             public engine::ITickable {
 public:
  /// A place from which a melee enemy attacks.
  struct PointToMove {
    /// Its index in its ring.
    int id = 0;
    engine::Ref<engine::Node> pointToMove;
    engine::Ref<HostileNPC> reservedNpc;
    /// Its ring; 0 is nearest to the player.
    int lineIndex = 0;
  };

  void Inject(engine::Container& container) override;
  void Initialize() override { SubscribeAll(); }
  void Tick() override {}

  engine::Vec3 Position() const final { return position; }
  engine::Vec3 Forward() const final;
  bool IsAlive() const final { return isAlive; }
  gameplay::DrillView* DrillView() const final;
  gameplay::HookView* HookView() const final;
  bool IsTruePos() const final { return isTruePos; }
  bool HasReachedFinish() const final { return hasReachedFinish; }

  void StartGameLevel() override;
  void Reset() override {}
  void FinishGameLevel() override;
  void GoToTruePos() override {}

  /// The first active enemy that may shoot, or else a point far ahead.
  engine::Vec3 NextLookAtPoint();

 protected:
  virtual void SubscribeAll();
  virtual void ProcessHookBossSignal(const HookBossSignal&) {}
  virtual void ProcessPlayerDeathSignal(const PlayerDeathSignal&) {}
  virtual void ProcessRevivePlayerSignal(const RevivePlayerSignal&) {}
  virtual void ProcessNpcInitializedSignal(const NpcInitializedSignal&) {}
  virtual void Move() {}
  void InvokeTruePos() { OnTruePos.Raise(); }

  bool MayMove() const { return isAlive && !hasReachedFinish && !isGamePaused; }
  /// Puts the player, the camera and the body there at once.
  void StandAt(engine::Vec3 point, engine::Quat rotation, engine::Vec3 lookAtPoint);
  /// Brings the camera and the body to `position`.
  void PushPosition();
  /// Shakes the camera and reports the level as failed.
  void Die();

  void StartPull(engine::Node* bossPart);
  void EndPull();
  bool IsPulled() const { return isOverridedPosition && overrideTransform; }
  /// One frame of the way to the boss, until the player stands within the drill's reach of it.
  void MoveToBoss(float speed);

  engine::Vec3 position;
  bool isAlive = true;
  bool isTruePos = true;
  bool hasReachedFinish = false;
  bool isGamePaused = false;
  /// Along a route, in metres a second.
  float movementSpeed = 4;

  bool isOverridedPosition = false;
  engine::Ref<engine::Node> overrideTransform;
  bool reachedOvveriddenPosition = false;

  std::vector<engine::Ref<HostileNPC>> activeNPCs;
  std::vector<std::vector<PointToMove>> pointsToMove;

  engine::Ref<engine::SignalBus> signalBus;
  engine::Ref<PlayerEntityVisual> playerVisual;
  engine::Ref<CameraController> cameraController;
  engine::Ref<framework::ILevelResult> levelResult;
  engine::Ref<BaseLevelView> baseLevelView;
  engine::Ref<PlayerSettings> playerSettings;
};

}  // namespace gameplay
