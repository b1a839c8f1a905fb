/*
 * Runs the life cycle that the game's states share. Entry subscribes to the reports, runs the
 * derived state's `OnEnter` and then announces the state; exit announces it, runs `OnExit` and
 * ends the subscriptions. A derived state therefore hears reports only while it is active, and
 * answers them through the animator.
 */
#include "framework/game_core/states/base_game_state.h"

#include "framework/game_core/game_core_config.h"
#include "framework/game_core/game_core_data_model.h"
#include "framework/game_core/levels/level_loader.h"
#include "framework/storage/user.h"

namespace framework {

void BaseGameState::Inject(engine::Container& container) {
  LevelResult = container.Resolve<ILevelResult>();
  GameState = container.Resolve<IGameState>();
  GameConfig = container.Resolve<GameCoreConfig>();
  GameCoreDataModel = container.Resolve<framework::GameCoreDataModel>();
  LevelLoader = container.Resolve<framework::LevelLoader>();
  User = container.Resolve<framework::User>();
  GameStateListener = container.Resolve<IGameStateListener>();
  m_levelExit = container.Resolve<ILevelExit>();
  m_stateComplete = container.Resolve<IStateComplete>();
}

void BaseGameState::OnStateEnter(engine::Animator& animator, const engine::StateInfo&) {
  // Comes first because the handlers and `OnEnter` use `Animator`, which `OnInit` sets.
  if (!std::exchange(m_isInit, true)) OnInit(animator);
  WhileActive(m_stateComplete->OnStateCompleteEvent.Add(this, &BaseGameState::OnStateComplete));
  WhileActive(LevelResult->OnLevelCompleteEvent.Add(this, &BaseGameState::OnLevelComplete));
  WhileActive(LevelResult->OnLevelRestartEvent.Add(this, &BaseGameState::OnLevelRestart));
  WhileActive(m_levelExit->OnReturnToMenuEvent.Add(this, &BaseGameState::OnReturnToMenu));
  m_isOnState = true;
  // Guarded, so that a state whose entry fails is still announced. Until the next line the
  // listener does not yet know of this state as the current one.
  engine::Guarded([this] { OnEnter(); });
  GameStateListener->OnStateEnter(*this);
}

void BaseGameState::OnStateExit(engine::Animator&, const engine::StateInfo&) {
  GameStateListener->OnStateExit(*this);
  // Guarded, or a state whose exit fails would go on answering for the states after it.
  engine::Guarded([this] { OnExit(); });
  m_isOnState = false;
  // Each entry subscribes anew, so a subscription left over would have the state answer twice on
  // its next visit.
  m_subscriptions.FreeAllSubscribers();
}

std::string BaseGameState::TargetLevelId() const { return UserExtension::GetTargetLevelId(*User, *GameConfig); }

void BaseGameState::CompleteSubLevel() {
  auto& subLevel = User->Data().CurrentSubLevel;
  subLevel.Set(subLevel.Value() + 1);
  // The two counters run against each other: in a level of three sub-levels, `CurrentSubLevel`
  // goes 0, 1, 2, 3 while the graph's goes 3, 2, 1, 0.
  Animator->SetInteger(GameState::Parameters::SubLevels, Animator->GetInteger(GameState::Parameters::SubLevels) - 1);
  Animator->SetTrigger(GameState::OnLevelComplete);
}

}  // namespace framework
