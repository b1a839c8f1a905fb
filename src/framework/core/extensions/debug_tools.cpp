/*
 * Puts a button on the debug overlay that creates a node whose component keeps throwing an
 * uncaught-style test exception from its frame method. `Register` needs the project context, whose
 * container creates the page.
 */
#include "framework/core/extensions/debug_tools.h"

#include <stdexcept>

#include "engine/core/global.h"
#include "engine/inject/context.h"
#include "engine/platform/debug_overlay.h"

namespace framework {

void DebugTools::Register() {
  engine::Container& project = engine::ProjectContext::Instance().GetContainer();
  engine::Global<engine::DebugOverlay>().AdoptOptionContainer(project.Create<DebugTools>());
}

void DebugTools::Describe(engine::Fields& fields) {
  engine::DebugCategory(fields, "Tools").Button("TestCrash", [this] { TestCrash(); });
}

void DebugTools::TestCrash() { engine::Node::Create("CrashReportTester")->Add<CrashReportTester>(); }

void CrashReportTester::OnFrame() {
  constexpr int kQuietFrames = 60;
  if (--m_updatesBeforeException >= 0) return;
  // Reset before the throw, or the counter would stay negative and every frame would throw. From
  // 60 it lets 60 frames pass, and the 61st throws.
  m_updatesBeforeException = kQuietFrames;
  throw std::runtime_error("test exception please ignore");
}

}  // namespace framework
