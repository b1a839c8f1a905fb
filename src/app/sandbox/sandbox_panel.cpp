/*
 * Answers each press of a button by throwing all listed runners: each gets a velocity aimed from
 * its own position towards this node, turned by its own random angle.
 */
#include "app/sandbox/sandbox_panel.h"

#include "app/sandbox/sandbox_runner.h"
#include "engine/core/random.h"
#include "engine/ui/button.h"

namespace app {

void SandboxPanel::Describe(engine::Fields& fields) {
  fields("toppleButton", toppleButton);
  fields("runners", runners);
  fields("spread", spread);
  fields("sidewaysSpeed", sidewaysSpeed);
  fields("upwardSpeed", upwardSpeed);
}

void SandboxPanel::OnWake() { toppleButton->clicked.Add(this, &SandboxPanel::Topple); }

void SandboxPanel::Topple() {
  for (const engine::Ref<SandboxRunner>& runner : runners) {
    const engine::Vec3 inwards = GetNode()->Position() - runner->GetNode()->Position();
    const engine::Quat direction =
        engine::Euler(0, engine::Random().Range(-spread, spread), 0) * engine::LookRotation(inwards);
    // At the default speeds, 4 up and 3 ahead, the throw is 5 metres a second.
    runner->Topple(direction * engine::Vec3(0, upwardSpeed, sidewaysSpeed));
  }
}

}  // namespace app
