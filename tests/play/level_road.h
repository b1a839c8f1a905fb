#pragma once

#include <fmt/format.h>

#include "engine/inject/context.h"
#include "framework/storage/user.h"
#include "play/main_road.h"

namespace testing_support {

/// A `MainRoadTest` that can also win and lose levels, by touch.
class LevelRoadTest : public MainRoadTest {
 protected:
  static constexpr char kPlaying[] = "CustomSubLevelStartState";

  /// Before `Launch`: the first level becomes three short rooms. The enemy of the first outlasts the drill, and that of
  /// the second comes to strike.
  void UseShortLevel() {
    const auto room = [](int z, std::string_view enemy) {
      return fmt::format(R"({{"template": "level/room", "position": [0, 0, {}], "children": [
        {{"template": "level/point"}},
        {{"template": "level/stop", "position": [0, 0, 1], "children": [{{"rotation": [0, 180, 0], {}}}]}},
        {{"template": "level/point", "position": [0, 0, 5]}}]}})",
                         z, enemy);
    };
    const std::string rooms[] = {
        room(0,
             R"("template": "enemies/plain", "position": [0, 0, 2.6], "components": {"HostileNPC": {"health": 500}})"),
        room(6, R"("template": "enemies/melee", "position": [0, 0, 5])"),
        room(12, R"("template": "enemies/plain", "position": [0, 0, 2.6])")};
    WriteContent("scenes/levels/Level01.json", fmt::format(R"({{"children": [
      {{"layer": "Environment", "tag": "Floor", "position": [0, -1, 0], "components": {{"BoxCollider": {{"size": [200, 2, 200]}}}}}},
      {{"template": "level/level", "children": [{}]}}]}})",
                                                           fmt::join(rooms, ", ")));
  }

  template <class T>
  static T& Service() {
    return *engine::Scenes::Find("GameScene")->GetContainer().Resolve<T>();
  }
  static double Coins() { return Service<framework::User>().CoinsCount(); }
  int Room() const { return Look("player")["room"]; }
  bool IsPlaying() const { return Look("state") == kPlaying; }
  bool Shows(const std::string& text) const { return std::ranges::count(Texts(), text) > 0; }

  void StartLevel() {
    Press("playButton");
    Until("GamePanel");
  }
  /// The bot plays only while there is something to fight, so that it leaves the congratulation alone.
  void ClearRoom() {
    const int room = Room();
    for (int spell = 0; Room() == room; ++spell) {
      if (spell == 400 || !IsPlaying()) throw std::runtime_error("The room was not cleared: " + session->Look().dump());
      const bool fighting = std::ranges::any_of(Look("targets"), [](const Json& it) { return it["awaited"] == true; });
      Do(fighting ? "bot 0.8" : "step 2");
    }
    Until("btnOk");
    StepSeconds(0.3);
  }
  void Win() {
    Do("bot 120");
    Until("claimButton", 10);
    StepSeconds(0.4);
  }
  /// Holds the drill on whatever it reaches until the defeat panel is there.
  void Overheat() {
    StepSeconds(1);
    std::optional<Json> target;
    StepUntil([&] {
      for (const Json& seen : Look("targets")) {
        if (seen["drill"] == true && seen["part"] == "Spine") target = seen;
      }
      return target.has_value();
    });
    if (!target) throw std::runtime_error("There is nothing to drill");
    Do(fmt::format("down {} {}", (*target)["x"].get<int>(), (*target)["y"].get<int>()));
    AwaitDefeat();
    Do("up");
    Step();
  }
  void AwaitDefeat() {
    Until("noThanksButton");
    StepSeconds(0.4);
  }

  engine::Vec2 PixelOf(const std::string& button) {
    Until(button);
    for (const Json& seen : Look("buttons")) {
      if (seen["name"] == button) return {seen["x"].get<int>(), seen["y"].get<int>()};
    }
    return {};
  }
  void DoubleTap(const std::string& button) {
    const engine::Vec2 pixel = PixelOf(button);
    for (int tap = 0; tap < 2; ++tap) session->Tap(pixel);
  }
};

}  // namespace testing_support
