#pragma once

namespace playtest {

class Session;

// A feature adds commands and fields of `look` to a session, from a file of its own. It is called when the engine and
// its globals exist but the game has not booted, so it can also add start-up hooks.

/// step, wait, until, the finger's commands, back, type, background, foreground, network, overlay, help, quit.
void AddPlayCommands(Session& session);
/// look, with frame, timeScale, nodes and hash.
void AddWorldLook(Session& session);
/// The state and the panels of `look`.
void AddFlowLook(Session& session);
/// press, and the buttons and texts of `look`.
void AddInterfaceLook(Session& session);
/// The targets, player, paused and tutorial of `look`.
void AddCombatLook(Session& session);
/// bot.
void AddBot(Session& session);
/// monkey, home.
void AddMonkey(Session& session);
/// Puts the game's flow into play when --scene names a level.
void AddLoneLevel(Session& session);
/// outputs, shot.
void AddOutputCommands(Session& session);
/// stats.
void AddStats(Session& session);
/// --remote and --geo.
void AddConfigOverrides(Session& session);
/// ads and --channel.
void AddDistributorCommands(Session& session);

inline void AddFeatures(Session& session) {
  AddPlayCommands(session);
  AddWorldLook(session);
  AddFlowLook(session);
  AddInterfaceLook(session);
  AddCombatLook(session);
  AddBot(session);
  AddMonkey(session);
  AddLoneLevel(session);
  AddOutputCommands(session);
  AddStats(session);
  AddConfigOverrides(session);
  AddDistributorCommands(session);
}

}  // namespace playtest
