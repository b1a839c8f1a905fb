#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "engine/platform/debug_options.h"

namespace engine {

class DebugWindow;
struct Touch;

/// The testers' page of options, over the game: `Global<DebugOverlay>()`. It lists what its containers describe (see
/// `DebugCategory`), by category. F1 opens it, once it has been started and only in a development build.
class DebugOverlay : public Object {
 public:
  DebugOverlay();
  ~DebugOverlay() override;

  void Initialize() { initialized = true; }
  bool IsInitialized() const { return initialized; }

  /// Lists a container for as long as it exists.
  void AddOptionContainer(Object* container);
  /// Lists a container and keeps it until the engine ends.
  void AdoptOptionContainer(std::shared_ptr<Object> container);

  /// The options of all containers as they are now. Use them at once.
  std::vector<DebugOption> Options() const;
  /// Throws if there is none of that name.
  DebugOption Option(std::string_view name) const;

  /// Pinned options stay on screen while the page is closed, the lowest order first. No order takes the pin away.
  void Pin(const DebugOption& option, std::optional<int> order);
  void PinCategory(std::string_view category, int order);

  // For hosts.
  void Toggle();
  bool IsOpen() const { return open; }
  /// Both say whether the overlay used the input, which the game then does not get.
  bool TakeTouch(const Touch& touch);
  bool TakeText(std::string_view text);

 private:
  bool IsAvailable() const;
  void Update();

  std::vector<Ref<Object>> containers;
  std::vector<std::shared_ptr<Object>> adopted;
  /// Orders by category and name.
  std::map<std::pair<std::string, std::string>, int> pins;
  std::unique_ptr<DebugWindow> window;
  bool initialized = false;
  bool open = false;
};

}  // namespace engine
