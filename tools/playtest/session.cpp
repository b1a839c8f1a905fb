/*
 * Runs the game for the features and answers their commands. The constructor turns the options
 * into the host's, lets the features register, boots, and then runs their afterBoot hooks. After
 * that, Execute picks a command by its first word, and Step advances the host and tells the
 * features what each frame cost. Look collects the fields that they registered.
 */
#include "playtest/session.h"

#include "app/app_types.h"
#include "engine/core/global.h"
#include "engine/platform/application.h"
#include "playtest/features.h"

namespace playtest {
namespace {

engine::ScriptedHostOptions HostOptions(const Options& options) {
  std::vector<std::filesystem::path> roots = engine::InstalledContentRoots();
  // Replaces just the last installed root, so the list must not be empty. The extra content goes
  // behind it, as the last root of all.
  if (!options.content.empty()) roots.back() = options.content;
  if (!options.extraContent.empty()) roots.push_back(options.extraContent);
  const auto registerTypes = [more = options.registerTypes](engine::Registry& registry) {
    app::RegisterAppTypes(registry);
    if (more) more(registry);
  };
  return {.engine = {roots, options.seed, options.clock, registerTypes},
          .preferences = options.preferences,
          .screenSize = options.size,
          .language = options.language,
          .networkReachable = !options.geo.empty(),
          .drawing = options.drawing};
}

}  // namespace

// `options` must stay declared before `host`: HostOptions reads the member, because the parameter
// has been moved from by then.
Session::Session(Options sessionOptions) : options(std::move(sessionOptions)), host(HostOptions(options)) {
  // Has to come before Boot, so that a feature can still change firstScene, and before the loop
  // over afterBoot, which features fill.
  AddFeatures(*this);
  if (!host.Boot(firstScene)) throw std::runtime_error("The game did not boot");
  for (const auto& hook : afterBoot) hook();
}

Json Session::Execute(const std::string& line) {
  try {
    const auto command = commands.find(FirstWord(line));
    if (command == commands.end()) throw std::invalid_argument("Unknown command \"" + FirstWord(line) + "\"");
    return command->second.run(Arguments(line, command->second.usage));
  } catch (const std::exception& problem) {
    return {{"error", problem.what()}};
  }
}

bool Session::HasEnded() const { return engine::Global<engine::Application>().quitRequested; }

void Session::Step(int frames, float seconds) {
  for (int i = 0; i < frames && !HasEnded(); ++i) {
    const engine::FrameCost cost = host.Step(seconds);
    if (host.IsInBackground()) continue;
    for (const auto& hook : afterFrame) hook(cost);
  }
}

bool Session::StepUntil(const std::function<bool()>& condition, double seconds) {
  // The condition is tested once more than frames are run: a budget of two frames gives a test, a
  // frame, a test, a frame and a last test. With zero seconds it is tested once and nothing runs.
  for (auto frames = std::llround(seconds / engine::ScriptedHost::kFrameSeconds); !condition(); --frames) {
    if (frames <= 0 || HasEnded()) return false;
    Step();
  }
  return true;
}

void Session::Tap(engine::Vec2 pixel) {
  finger.Down(pixel);
  finger.Up();
  Step(2);
}

Json Session::Look() const {
  Json look = Json::object();
  for (const auto& [name, read] : lookFields) {
    if (Json value = read(); !value.is_null()) look[name] = std::move(value);
  }
  return look;
}

// Calls only the matching reader, so polling one field does not pay for the others.
Json Session::Look(std::string_view field) const {
  for (const auto& [name, read] : lookFields) {
    if (name == field) return read();
  }
  return nullptr;
}

void Session::AddLookField(std::string name, std::function<Json()> read) {
  lookFields.emplace_back(std::move(name), std::move(read));
}

std::vector<std::string> Session::Usages() const {
  std::vector<std::string> usages;
  // The map is sorted by first word, so the order of registration is lost.
  for (const auto& [name, command] : commands) usages.push_back(command.usage);
  return usages;
}

}  // namespace playtest
