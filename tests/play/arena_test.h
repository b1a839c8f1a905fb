#pragma once

#include "event/waves/step_controller.h"
#include "gameplay/abilities/ability_controller.h"
#include "gameplay/enemies/hostile_npc.h"
#include "gameplay/enemies/npc_container.h"
#include "gameplay/player/player_health.h"
#include "play/combat_test.h"

namespace testing_support {

/// The whole game in an event level whose steps the test writes, on one endless floor.
class ArenaTest : public CombatTest {
 protected:
  using Npc = engine::Ref<gameplay::HostileNPC>;

  /// An enemy that stays where it is, with more health than the drill can take.
  static constexpr char kDummy[] = "tests/dummy";
  static constexpr float kDummyHealth = 10000;
  static constexpr char kShopStep[] = R"({"StepContents": [{"Placed": "Shop", "OnlyInitialize": true}]})";

  /// A content that spawns the template at that place. `more` is further members.
  std::string Spawn(std::string_view source, float x, float z, std::string_view more = R"("SpawnDelay": 0)") {
    const std::string name = fmt::format("Point{}", sceneNodes.size());
    sceneNodes.push_back(
        fmt::format(R"({{"name": "{}", "position": [{}, 0, {}], "rotation": [0, 180, 0]}})", name, x, z));
    return fmt::format(R"({{"Triggerable": "{}", "SpawnPoint": "{}", {}}})", source, name, more);
  }
  static std::string Wave(const std::vector<std::string>& contents) {
    return fmt::format(R"({{"StepContents": [{}]}})", fmt::join(contents, ", "));
  }
  /// A wave of one harmless enemy.
  std::string Filler() { return Wave({Spawn("enemies/plain", 0, 8)}); }

  /// Starts a level of these steps, and runs until the first of them is under way.
  void OpenArena(const std::vector<std::string>& steps) {
    sceneNodes.push_back(R"({"layer": "Environment", "tag": "Floor", "position": [0, -1, 0],
                             "components": {"BoxCollider": {"size": [200, 2, 200]}}})");
    WriteContent("templates/tests/dummy.json",
                 fmt::format(R"({{"template": "enemies/plain", "components": {{"HostileNPC": {{"health": {}}}}}}})",
                             kDummyHealth));
    WriteContent("scenes/Test.json",
                 fmt::format(R"({{"children": [{{"template": "event/level", "children": [{}],
                                                    "overrides": {{"Steps": {{"components": {{"StepController": {{"steps": [{}]}}}}}}}}}}]}})",
                             fmt::join(std::exchange(sceneNodes, {}), ", "), fmt::join(steps, ", ")));
    options.scene = "Test";
    Launch();
    StepSeconds(0.5);
  }

  static event::StepController& Steps() { return *Level().GetAll<event::StepController>().front(); }
  /// The living enemies, in the order in which they were spawned.
  static std::vector<Npc> Enemies() { return Service<gameplay::NpcContainer>().GetNpcInRadius({}, engine::kInfinity); }
  static void KillAll() {
    for (const Npc& npc : Enemies()) npc->KillByDeadZone();
  }
  /// Ends the running wave, and runs until the next step is under way.
  void NextStep() {
    KillAll();
    StepSeconds(1.5);
  }

  template <class Signal>
  static void Fire(const Signal& signal = {}) {
    Service<engine::SignalBus>().Fire(signal);
  }
  static void Hurt(int damage) { Fire(gameplay::PlayerGetDamageSignal{damage, gameplay::DeathType::NPC}); }
  static float Health() { return Service<gameplay::IPlayerHealth>().CurrentHealth(); }
  static gameplay::AbilityAsset& Ability(gameplay::EAbilityType type) {
    return *Service<gameplay::AbilityController>().GetAbility(type);
  }

  /// Nodes that the next level has beside its spawn points.
  std::vector<std::string> sceneNodes;
};

}  // namespace testing_support
