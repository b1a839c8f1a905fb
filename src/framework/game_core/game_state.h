#pragma once

/// The triggers and counters through which game states steer the state machine. The graph in
/// content/animators/game_states.json must declare each of them.
namespace framework::GameState {

inline constexpr char OnNext[] = "OnNext";
inline constexpr char ToMenu[] = "OnMenu";
inline constexpr char OnLevelFail[] = "OnLevelFail";
inline constexpr char OnLevelRestart[] = "OnLevelRestart";
inline constexpr char OnLevelComplete[] = "OnLevelComplete";

namespace Parameters {
/// Sub-levels of the current level that are still to be played.
inline constexpr char SubLevels[] = "sublevels";
/// Restarts that the current level still allows.
inline constexpr char Restarts[] = "restarts";
}  // namespace Parameters

}  // namespace framework::GameState
