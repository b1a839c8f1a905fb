#pragma once

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/inject/container.h"
#include "framework/game_core/game_flow.h"
#include "play/play_test.h"

namespace testing_support {

/// The whole game in a small level that the test writes, on one endless floor.
class CombatTest : public PlayTest {
 protected:
  /// A node that faces the player from that place, for the children of a stop. `more` is further members.
  static std::string Place(std::string_view name, std::string_view source, float x, float z,
                           std::string_view more = "") {
    return fmt::format(R"({{"name": "{}", "template": "{}", "position": [{}, 0, {}], "rotation": [0, 180, 0]{}{}}})",
                       name, source, x, z, more.empty() ? "" : ", ", more);
  }

  /// A room that begins `z` metres along, with a stop a metre in.
  static std::string Room(float z, std::initializer_list<std::string> atStop) {
    return fmt::format(R"({{"template": "level/room", "position": [0, 0, {}], "children": [
      {{"template": "level/point"}},
      {{"template": "level/stop", "position": [0, 0, 1], "children": [{}]}},
      {{"template": "level/point", "position": [0, 0, 2]}}]}})",
                       z, fmt::join(atStop, ", "));
  }

  /// Starts a level of these rooms, and rides to its first stop.
  void Open(std::initializer_list<std::string> rooms) {
    WriteContent("scenes/Test.json", fmt::format(R"({{"children": [
      {{"layer": "Environment", "tag": "Floor", "position": [0, -1, 0], "components": {{"BoxCollider": {{"size": [200, 2, 200]}}}}}},
      {{"template": "level/level", "children": [{}]}}]}})",
                                                 fmt::join(rooms, ", ")));
    options.scene = "Test";
    Launch();
    StepSeconds(0.7);
  }
  void OpenStop(std::initializer_list<std::string> atStop) { Open({Room(0, atStop)}); }

  static engine::Scene& Level() { return *engine::Scenes::Find("Test"); }
  template <class T>
  static T& Service() {
    return *Level().GetContainer().Resolve<T>();
  }
  /// Found once, since the claw takes what it catches out of its room.
  template <class T>
  static engine::Ref<T> Find(std::string_view name) {
    return Level().Find(name)->Get<T>();
  }

  /// Where a touch lands on that part of an enemy or a prop or, if that is hidden, on another.
  engine::Vec2 PixelOf(const engine::Object& root, std::string_view part = "Spine") const {
    std::optional<engine::Vec2> pixel;
    for (const Json& target : Look("targets")) {
      if (target["root"] != root.InstanceId() || (pixel && target["part"] != part)) continue;
      pixel = engine::Vec2(target["x"].get<int>(), target["y"].get<int>());
    }
    if (!pixel) throw std::runtime_error("No touch lands on the " + root.ClassName() + ": " + Look("targets").dump());
    return *pixel;
  }

  bool Is(const std::string& playerFlag) const { return Look("player")[playerFlag]; }
  float Heat() const { return Look("player")["heat"]; }

  /// As the defeat screen does once its ad has been watched.
  void Revive() {
    StepSeconds(1);
    Service<framework::ILevelResult>().OnLevelRestart();
    StepSeconds(1);
  }

  /// Hooks it, and waits until the claw is back with it.
  void Catch(const engine::Object& root) {
    session->Tap(PixelOf(root));
    ASSERT_TRUE(StepUntil([&] { return Is("holding") && !Is("hookOut"); }, 1));
  }
};

}  // namespace testing_support
