/*
 * Holds the flow until the target sub-level has been loaded ahead, if the config asks for that,
 * and otherwise goes straight on.
 */
#include "framework/game_core/states/loading_state.h"

#include "framework/core/ads/ads.h"
#include "framework/game_core/game_core_config.h"
#include "framework/game_core/levels/level_loader.h"

namespace framework {

void LoadingState::Inject(engine::Container& container) {
  BaseGameState::Inject(container);
  Analytics = container.Resolve<IAnalytics>();
  Ads = container.Resolve<IAds>();
}

void LoadingState::OnEnter() {
  Ads->ClearInterstitialTimer();
  if (!GameConfig->LevelPreLoads) return MoveOn();
  LevelLoader->Load(TargetLevelId(), {this, &LoadingState::MoveOn});
}

void LoadingState::OnExit() {
  // Set on leaving rather than when the load reports back, so it turns true only after the graph
  // has taken the transition.
  m_isComplete = true;
  Analytics->CustomEvent("game_complete_load");
}

}  // namespace framework
