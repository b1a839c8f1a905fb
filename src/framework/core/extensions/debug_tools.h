#pragma once

#include "engine/scene/component.h"

namespace framework {

/// The framework's own page of the debug overlay.
class DebugTools final : public engine::Object {
 public:
  /// The start-up hook that adds one to the overlay.
  static void Register();

  void Describe(engine::Fields& fields) override;
  void TestCrash();
};

/// Throws in its first frame and then about every two seconds, to prove that errors are reported.
class CrashReportTester final : public engine::Component {
 private:
  void OnStart() override { m_updatesBeforeException = 0; }
  void OnFrame() override;

  int m_updatesBeforeException = 0;
};

}  // namespace framework
