#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/bitmap.h"
#include "playtest/session.h"
#include "support/files.h"
#include "support/log_watch.h"
#include "support/temp_folder.h"

namespace testing_support {

using engine::Json;

/// The whole game, played by touch as `playtest` plays it. Set `options`, then `Launch`. The test fails on any error
/// line that it has not taken from `log`, and ends at the first command or wait that fails.
class PlayTest : public testing::Test {
 protected:
  void TearDown() override { Quit(); }

  /// Starts the game; a running one quits first, so this is also a restart on the same saved data and a later clock.
  void Launch() {
    Quit();
    session = std::make_unique<playtest::Session>(options);
  }
  void Quit() {
    if (session) options.clock = engine::Time::UtcNow();
    session.reset();
  }

  /// Before `Launch`: adds a file, such as "scenes/Test.json", to the content or puts it in place of the game's.
  void WriteContent(const std::string& path, const std::string& text) {
    options.extraContent = folder.path / "content";
    WriteFile(options.extraContent / path, text);
  }

  /// Runs any command of `playtest`.
  Json Do(const std::string& line) {
    Json answer = session->Execute(line);
    if (answer.contains("error")) Abandon(line + ": " + answer["error"].get<std::string>());
    return answer;
  }
  void Step(int frames = 1) { session->Step(frames); }
  void StepSeconds(double seconds) {
    session->StepUntil([] { return false; }, seconds);
  }
  bool StepUntil(const std::function<bool()>& condition, double seconds = 30) {
    return session->StepUntil(condition, seconds);
  }
  /// Runs frames until the game is in that state, or shows that panel or button.
  void Until(const std::string& name, double seconds = 30) {
    if (Do(fmt::format("until {} {}", name, seconds))["reached"] == false) Abandon(name + " did not come");
  }
  /// Waits until a button of that name can be pressed, and taps it.
  void Press(const std::string& button) {
    Until(button);
    Do("press " + button);
  }

  Json Look(std::string_view field) const { return session->Look(field); }
  std::vector<std::string> Texts() const { return Look("texts"); }
  /// Needs `options.drawing`.
  engine::Bitmap Screenshot() { return session->host.Screenshot(); }

  /// The outputs of one kind, such as "analytics", since that kind was last taken; or only their names.
  std::vector<Json> TakeOutputs(const std::string& kind) {
    const Json answer = Do("outputs");
    for (const Json& output : answer["outputs"]) outputs[output["kind"]].push_back(output);
    return std::exchange(outputs[kind], {});
  }
  std::vector<std::string> TakeOutputNames(const std::string& kind) {
    std::vector<std::string> names;
    for (const Json& output : TakeOutputs(kind)) names.push_back(output["name"]);
    return names;
  }

  /// Starts the next launch as a new player. The previous copy goes too, or the game would take the saves from it.
  void ForgetSaves() const {
    std::filesystem::remove(options.preferences);
    std::filesystem::remove(options.preferences.string() + ".previous");
  }

  LogWatch log;
  TempFolder folder;
  playtest::Options options{.preferences = folder.path / "preferences.json"};
  std::unique_ptr<playtest::Session> session;

 private:
  [[noreturn]] void Abandon(const std::string& problem) const {
    throw std::runtime_error(problem + "\nThe game shows " + session->Look().dump());
  }

  std::map<std::string, std::vector<Json>> outputs;
};

}  // namespace testing_support
