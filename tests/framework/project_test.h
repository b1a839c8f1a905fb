#pragma once

#include <string>

#include "engine/assets/assets.h"
#include "engine/core/global.h"
#include "engine/inject/context.h"
#include "engine/platform/preferences.h"
#include "framework/core/commands/abstract_command.h"
#include "framework/framework_types.h"
#include "support/engine_test.h"

namespace testing_support {

/// The framework's own project container, built by its real start-up hooks, without the game's modules and configs.
class ProjectTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The game's catalogues have start-up preload panels whose classes the framework does not know.
    for (const std::string& key : engine::Assets::Keys("catalogue")) {
      if (key != "audio" && key != "framework_panels") WriteContent("catalogue/" + key + ".json", "[]");
    }
    WriteContent("scenes/Empty.json", "{}");
    WriteContent("configs/CoreLoaderConfigs.json", R"({"$type": "CoreLoaderConfigs", "m_templateInstallers": [
        "project/ui_installer", "project/audio_installer", "project/geo_installer"]})");
    WriteContent("configs/ConfigsInstaller.json", R"({"$type": "ConfigsInstaller"})");
    WriteModules("");
  }
  void RegisterTypes(engine::Registry& registry) override { framework::RegisterFrameworkTypes(registry); }

  /// Before `Boot`. `configs` are the elements of the list of module configs; `more` are further members.
  void WriteModules(const std::string& configs, const std::string& more = {}) {
    WriteContent("configs/LoaderConfigs.json",
                 R"({"$type": "LoaderConfigs", "m_configs": [)" + configs + "]" + more + "}");
  }
  void Boot(const std::string& scene = "Empty") { ASSERT_TRUE(engine->Boot(scene)); }

  static engine::Container& Project() { return engine::ProjectContext::Instance().GetContainer(); }
  static engine::Preferences& Store() { return engine::Global<engine::Preferences>(); }

  /// Runs frames until a started command has completed, and gives its result. None if it never does.
  std::optional<bool> Finish(const std::shared_ptr<framework::AbstractCommand>& command) {
    std::optional<bool> result;
    engine::Object listener;
    command->Then({&listener, [&](bool succeeded) { result = succeeded; }});
    StepUntil([&] { return result.has_value(); });
    return result;
  }

  engine::Object owner;
};

}  // namespace testing_support
