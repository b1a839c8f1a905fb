/*
 * Gives UI tests a bootable project made of the framework alone, with helpers that act as a player
 * would: open a panel, read the visible texts, press a button by its pixel. `SetUp` just writes
 * JSON content; a derived fixture may add its own before it calls `Boot`, which starts the engine
 * and sets `ui` and `owner`. `Open` and `Note` rely on those two, so they are for use after
 * `Boot`. Callbacks made by `Note` append to `calls`, and the `Take` helpers empty what they
 * return, so a test compares what has happened since the last take.
 */
#pragma once

#include "engine/core/global.h"
#include "engine/inject/context.h"
#include "engine/platform/input.h"
#include "engine/platform/outputs.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"
#include "framework/framework_types.h"
#include "framework/ui/ui_manager.h"
#include "framework/ui/ui_panels.h"
#include "support/engine_test.h"

namespace framework {

/// The framework's project container and its own panels, with nothing of the game. A test writes any further content
/// and then calls `Boot`.
class PanelTest : public testing_support::EngineTest {
 protected:
  using Lines = std::vector<std::string>;

  void SetUp() override {
    // The game's catalogue gives some of the framework's panel ids to panels of its own.
    for (const auto& file :
         std::filesystem::directory_iterator(testing_support::GameContentRoots().back() / "catalogue")) {
      // An empty list under the same file name stands in for the game's file, which leaves the ids
      // to `test.json` below.
      WriteContent("catalogue/" + file.path().filename().string(), "[]");
    }
    // Doubled braces are fmt's escape for literal ones. The single `{}` are filled in argument
    // order, so the keys here and the ids below must stay in step.
    WriteContent("catalogue/test.json", fmt::format(R"([
      {{"id": "{}", "key": "ui/framework/loading_panel"}}, {{"id": "{}", "key": "ui/framework/coins_panel"}},
      {{"id": "{}", "key": "ui/framework/menu_panel"}}, {{"id": "{}", "key": "ui/popups/confirm_popup"}},
      {{"id": "{}", "key": "ui/popups/dialogue_popup"}}, {{"id": "{}", "key": "ui/popups/notification_popup"}}])",
                                                    UIPanels::LoadingPanel, UIPanels::CoinsPanel, UIPanels::MenuPanel,
                                                    UIPanels::ConfirmPopupPanel, UIPanels::DialoguePopupPanel,
                                                    UIPanels::NotificationPopupPanel));
    WriteContent("project.json",
                 R"({"firstScene": "Nothing", "projectContext": "test_context", "layers": ["Default", "UI"]})");
    WriteContent("scenes/Nothing.json", "{}");
    WriteContent("templates/test_context.json", R"({"components": {"ProjectContext": {}, "DeviceChange": {}}})");
    WriteContent("configs/CoreLoaderConfigs.json",
                 R"({"$type": "CoreLoaderConfigs", "m_templateInstallers": ["project/ui_installer"]})");
    WriteContent("configs/LoaderConfigs.json", R"({"$type": "LoaderConfigs"})");
    WriteContent("configs/ConfigsInstaller.json", R"({"$type": "ConfigsInstaller"})");
  }
  void RegisterTypes(engine::Registry& registry) override { RegisterFrameworkTypes(registry); }

  void Boot() {
    StartEngine();
    // A throw out of `SetUp` keeps the test body from running with an empty `ui`.
    if (!engine->Boot()) throw std::runtime_error("The framework did not boot");
    ui = Resolve<UIManager>();
    owner = ui;
  }

  template <class T>
  static engine::Ref<T> Resolve() {
    return engine::ProjectContext::Instance().GetContainer().Resolve<T>();
  }

  /// Shows a panel and waits until it is.
  template <class T = UIPanel>
  engine::Ref<T> Open(std::string_view id, PanelData data = nullptr) {
    ui->ShowPanel(id, std::move(data));
    // A panel that does not show in time fails the test here without ending it, so the lookup
    // below still runs.
    EXPECT_TRUE(StepUntil([&] { return ui->IsShow(id); }));
    return ui->TryGetPanel<T>(id);
  }

  /// A callback that adds a line to `calls`.
  engine::Callback<> Note(std::string line) {
    // The line is copied into the callback because it may run many frames later. `this` is
    // captured too, so the fixture has to outlive it.
    return {owner, [this, line] { calls.push_back(line); }};
  }
  Lines TakeCalls() { return std::exchange(calls, {}); }

  static Lines Texts() {
    Lines texts;
    for (const engine::Text* text : engine::EventSystem::VisibleTexts()) texts.push_back(text->GetText());
    return texts;
  }

  /// The pixel at which that button can be pressed.
  static engine::Vec2 PlaceOf(std::string_view button) {
    // Matches by node name and takes the first hit. A button that exists but cannot be reached
    // counts as missing and throws.
    for (const auto& reachable : engine::EventSystem::ReachableButtons()) {
      if (reachable.button->GetNode()->name == button) return reachable.pixel;
    }
    throw std::runtime_error(fmt::format("{} cannot be pressed", button));
  }
  void Tap(engine::Vec2 pixel) {
    // The press and the release get a frame each, so the engine sees a touch that begins and then
    // ends.
    for (const auto phase : {engine::TouchPhase::Began, engine::TouchPhase::Ended}) {
      engine::Global<engine::Input>().QueueTouch(phase, pixel);
      Step();
    }
  }

  /// The analytics events since the last call, each as "name key=value ...".
  static Lines TakeAnalytics() {
    Lines events;
    for (const engine::Output& output : engine::Global<engine::Outputs>().Take()) {
      if (output.kind != engine::OutputKind::Analytics) continue;
      std::string& line = events.emplace_back(output.name);
      for (const auto& [key, value] : output.values) {
        // The variant's value is formatted as whatever type it holds: an event "open" with id 7
        // becomes "open id=7".
        line += std::visit([&](const auto& held) { return fmt::format(" {}={}", key, held); }, value);
      }
    }
    return events;
  }

  engine::Ref<UIManager> ui;
  /// Owns the test's callbacks.
  engine::Object* owner = nullptr;
  Lines calls;
};

}  // namespace framework
