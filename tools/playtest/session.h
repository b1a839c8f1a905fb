#pragma once

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/json.h"
#include "engine/scene/component.h"
#include "playtest/arguments.h"
#include "playtest/finger.h"
#include "playtest/options.h"

namespace playtest {

using engine::Json;

/// One run of the real game under the scripted host, from boot to an orderly shutdown in the destructor. It knows
/// only how to run frames and dispatch; every command and every field of `look` comes from a feature (features.h).
class Session {
 public:
  /// Boots the game. Throws if that fails.
  explicit Session(Options options);

  /// Answers one command line; a bad one with {"error": "..."}.
  Json Execute(const std::string& line);
  /// After the command "quit", or once the game has quit by itself.
  bool HasEnded() const;

  void Step(int frames = 1, float seconds = engine::ScriptedHost::kFrameSeconds);
  /// Says whether the condition came to hold within that many seconds of frames.
  bool StepUntil(const std::function<bool()>& condition, double seconds);
  /// Puts the finger down and lifts it, over two frames.
  void Tap(engine::Vec2 pixel);

  /// All that `look` answers, or one field of it: null if no feature gives it.
  Json Look() const;
  Json Look(std::string_view field) const;

  // For features.

  /// `usage` is as for `Arguments`. A command throws to refuse; without a result it answers with the frame number.
  template <class Run>
  void AddCommand(const std::string& usage, Run run) {
    const auto answer = [&, run](const Arguments& arguments) -> Json {
      if constexpr (std::is_void_v<decltype(run(arguments))>) {
        run(arguments);
        return {{"frame", Look("frame")}};
      } else {
        return run(arguments);
      }
    };
    commands[FirstWord(usage)] = {usage, answer};
  }
  /// `read` must not change the game. While it gives null the field is left out.
  void AddLookField(std::string name, std::function<Json()> read);
  std::vector<std::string> Usages() const;

  const Options options;
  engine::ScriptedHost host;
  Finger finger{host};
  /// Names the panel that a button's node belongs to.
  std::function<std::string(const engine::Node&)> panelOf = [](const engine::Node&) { return ""; };
  /// What the engine boots into; empty for the scene that the project names.
  std::string firstScene = options.scene;
  /// Run once the game has booted, and after each frame.
  std::vector<std::function<void()>> afterBoot;
  std::vector<std::function<void(const engine::FrameCost&)>> afterFrame;

 private:
  struct Command {
    std::string usage;
    std::function<Json(const Arguments&)> run;
  };

  std::map<std::string, Command> commands;
  std::vector<std::pair<std::string, std::function<Json()>>> lookFields;
};

}  // namespace playtest
