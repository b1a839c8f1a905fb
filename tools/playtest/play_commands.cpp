/*
 * Registers the commands that drive the game: time, input, and the system around it. Handlers that
 * return nothing are answered by AddCommand with the frame number, while "until" and "help" build
 * their own answers. Numbers are read with a lower and an upper limit, and the frames of "step",
 * "until" and "tap" go through the session, so that its afterFrame hooks run.
 */
#include "engine/core/global.h"
#include "engine/platform/application.h"
#include "engine/platform/debug_overlay.h"
#include "playtest/features.h"
#include "playtest/session.h"

namespace playtest {
namespace {

constexpr double kLongestFrame = 3600;
constexpr double kLongestWait = 1e10;
constexpr double kDefaultPatience = 30;

/// Whether the game is in that state, or shows that panel, or a button of that name, which may be "Panel/name".
bool Shows(const Session& session, const std::string& name) {
  // A field that no feature gives is null, which equals no name and iterates as empty, so it
  // simply does not match.
  if (session.Look("state") == name || std::ranges::count(session.Look("panels"), Json(name))) return true;
  return std::ranges::any_of(session.Look("buttons"), [&](const Json& button) {
    const std::string own = button["name"];
    return name == own || name == button["panel"].get<std::string>() + "/" + own;
  });
}

void AddTimeCommands(Session& session) {
  session.AddCommand("step N [SECONDS]", [&](const Arguments& in) {
    // SECONDS is the length of each frame, not the total: "step 10 0.5" runs ten frames of half a
    // second.
    const double seconds = in.Has(1) ? in.Number(1, 0, kLongestFrame) : engine::ScriptedHost::kFrameSeconds;
    session.Step(in.Count(0), static_cast<float>(seconds));
  });
  session.AddCommand("wait SECONDS", [&](const Arguments& in) { session.host.Wait(in.Number(0, 0, kLongestWait)); });
  session.AddCommand("until STATE_OR_PANEL_OR_BUTTON [SECONDS]", [&](const Arguments& in) {
    const double seconds = in.Has(1) ? in.Number(1, 0, kLongestWait) : kDefaultPatience;
    // The name is looked for before the first frame too, so nothing advances if it already shows.
    // Running out of time is a normal answer with "reached" false, not an error.
    const bool reached = session.StepUntil([&] { return Shows(session, in.Word(0)); }, seconds);
    return Json{{"frame", session.Look("frame")}, {"reached", reached}};
  });
}

void AddInputCommands(Session& session) {
  session.AddCommand("down X Y", [&](const Arguments& in) { session.finger.Down(in.Pixel(0)); });
  session.AddCommand("move X Y", [&](const Arguments& in) { session.finger.Move(in.Pixel(0)); });
  session.AddCommand("up", [&](const Arguments&) { session.finger.Up(); });
  session.AddCommand("cancel", [&](const Arguments&) { session.finger.Cancel(); });
  session.AddCommand("tap X Y", [&](const Arguments& in) { session.Tap(in.Pixel(0)); });
  session.AddCommand("back", [&](const Arguments&) { session.host.SendBack(); });
  session.AddCommand("type TEXT...", [&](const Arguments& in) { session.host.SendText(in.Word(0)); });
  session.AddCommand("overlay", [](const Arguments&) { engine::Global<engine::DebugOverlay>().Toggle(); });
}

void AddSystemCommands(Session& session) {
  session.AddCommand("background", [&](const Arguments&) {
    // Until "foreground", Session::Step still steps the host but skips the afterFrame hooks.
    session.host.SetBackground(true);
    session.finger.Interrupt();
  });
  session.AddCommand("foreground", [&](const Arguments&) { session.host.SetBackground(false); });
  session.AddCommand("network on|off", [](const Arguments& in) {
    // The choice is told by its position in the list, so "on" has to stay first.
    engine::Global<engine::Application>().networkReachable = in.Choice(0, {"on", "off"}) == 0;
  });
  session.AddCommand("quit", [](const Arguments&) { engine::Global<engine::Application>().Quit(); });
  session.AddCommand("help", [&](const Arguments&) { return Json{{"commands", session.Usages()}}; });
}

}  // namespace

void AddPlayCommands(Session& session) {
  AddTimeCommands(session);
  AddInputCommands(session);
  AddSystemCommands(session);
}

}  // namespace playtest
