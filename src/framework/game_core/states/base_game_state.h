#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "framework/core/util/subscribers_container.h"
#include "framework/game_core/game_flow.h"
#include "framework/game_core/game_state.h"

namespace framework {

class GameCoreConfig;
class GameCoreDataModel;
class LevelLoader;
class User;

/// One state of the game's flow, as a behaviour in the graph of the game scene's animator. While it is active it hears
/// what is reported through the interfaces of game_flow.h, and answers by setting the animator's parameters (see
/// game_state.h). It stays active until the animator's next update takes a transition.
class BaseGameState : public engine::StateBehaviour {
 public:
  void Inject(engine::Container& container) override;
  void OnStateEnter(engine::Animator& animator, const engine::StateInfo&) override;
  void OnStateUpdate(engine::Animator&, const engine::StateInfo&) override { OnUpdate(); }
  void OnStateExit(engine::Animator&, const engine::StateInfo&) override;

  bool IsOnState() const { return m_isOnState; }

 protected:
  /// Before the first entry only. An override calls its base.
  virtual void OnInit(engine::Animator& animator) { Animator = &animator; }
  virtual void OnEnter() {}
  virtual void OnExit() {}
  virtual void OnUpdate() {}

  // The reports. A state that wants to hear of a fail subscribes to that itself, through `WhileActive`.
  virtual void OnStateComplete() {}
  virtual void OnLevelRestart() {}
  virtual void OnLevelComplete() {}
  virtual void OnReturnToMenu() {}

  /// Ends the subscription when the state is left.
  void WhileActive(engine::Subscription subscription) { m_subscriptions.Add(std::move(subscription)); }
  /// The sub-level that the user is to play next.
  std::string TargetLevelId() const;
  /// Moves the user on by one sub-level, without saving, and tells the graph.
  void CompleteSubLevel();

  engine::Ref<engine::Animator> Animator;
  engine::Ref<ILevelResult> LevelResult;
  engine::Ref<IGameState> GameState;
  engine::Ref<GameCoreConfig> GameConfig;
  engine::Ref<framework::GameCoreDataModel> GameCoreDataModel;
  engine::Ref<framework::LevelLoader> LevelLoader;
  engine::Ref<framework::User> User;
  engine::Ref<IGameStateListener> GameStateListener;

 private:
  engine::Ref<ILevelExit> m_levelExit;
  engine::Ref<IStateComplete> m_stateComplete;
  SubscribersContainer m_subscriptions;
  bool m_isOnState = false;
  bool m_isInit = false;
};

}  // namespace framework
