#pragma once

#include "gameplay/enemies/hostile_npc.h"
#include "gameplay/hitboxes/ragdoll_hitbox.h"
#include "play/combat_test.h"

namespace testing_support {

/// A level of enemies, with ways to reach their parts and to listen to what they broadcast.
class EnemyTest : public CombatTest {
 protected:
  /// The members that `Place` takes, for setting fields of one component.
  static std::string With(std::string_view component, std::string_view fields) {
    return fmt::format(R"("components": {{"{}": {{{}}}}})", component, fields);
  }
  /// An enemy out of the way, which keeps the player at the stop whatever becomes of the others.
  static std::string Bystander() { return Place("Bystander", "enemies/plain", -20, 20); }

  static gameplay::RagdollHitbox& Part(const gameplay::HostileNPC& npc, std::string_view name = "Hips") {
    return *npc.GetNode()->Find(name)->Get<gameplay::RagdollHitbox>();
  }
  static void Hit(const gameplay::HostileNPC& npc, gameplay::EHitType type, float damage,
                  std::string_view part = "Hips") {
    Part(npc, part).Hit(npc.LookAtPosition(), damage, type, engine::kForward);
  }

  /// A list that grows by every such signal from now on.
  template <class Signal>
  static std::shared_ptr<std::vector<Signal>> Listen() {
    const auto heard = std::make_shared<std::vector<Signal>>();
    auto& bus = Service<engine::SignalBus>();
    bus.Subscribe<Signal>(&bus, [heard](const Signal& signal) { heard->push_back(signal); });
    return heard;
  }

  /// Keeps the finger on that part until `done`, which has to come before the drill overheats.
  void DrillUntil(const engine::Object& root, std::string_view part, const std::function<bool()>& done) {
    session->finger.Down(PixelOf(root, part));
    EXPECT_TRUE(StepUntil(done, 2.5)) << "drilling " << part;
    session->finger.Up();
    Step();
  }
};

}  // namespace testing_support
