#include "app/sandbox/sandbox_panel.h"

#include "app/sandbox/sandbox_runner.h"
#include "engine/core/random.h"
#include "engine/ui/button.h"

namespace app {

void SandboxPanel::Describe(engine::Fields& fields) {
  fields("toppleButton", toppleButton);
  fields("runners", runners);
  fields("sidewaysSpeed", sidewaysSpeed);
  fields("upwardSpeed", upwardSpeed);
}

void SandboxPanel::OnWake() { toppleButton->clicked.Add(this, &SandboxPanel::Topple); }

void SandboxPanel::Topple() {
  for (const engine::Ref<SandboxRunner>& runner : runners) {
    const engine::Quat direction = engine::Euler(0, engine::Random().Range(0.0f, 360.0f), 0);
    runner->Topple(direction * engine::Vec3(0, upwardSpeed, sidewaysSpeed));
  }
}

}  // namespace app
