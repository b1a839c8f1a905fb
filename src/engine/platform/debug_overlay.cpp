/*
 * Gathers options from the listed containers and decides each update whether a window exists to
 * show them. Options are described afresh on every call, while pins are stored apart by category
 * and name, and so outlast the options they mark.
 */
#include "engine/platform/debug_overlay.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/platform/internal/debug_window.h"

namespace engine {

DebugOverlay::DebugOverlay() { Engine::On(Phase::Input).Add(this, &DebugOverlay::Update); }

DebugOverlay::~DebugOverlay() = default;

void DebugOverlay::AddOptionContainer(Object* container) {
  // Clears out dead containers and any earlier listing of this one, so adding it twice lists it
  // once, now last.
  std::erase_if(containers, [&](const Ref<Object>& listed) { return !listed || listed == container; });
  containers.emplace_back(container);
}

void DebugOverlay::AdoptOptionContainer(std::shared_ptr<Object> container) {
  // Must come before the move, which leaves `container` null.
  AddOptionContainer(container.get());
  adopted.push_back(std::move(container));
}

std::vector<DebugOption> DebugOverlay::Options() const {
  std::vector<DebugOption> options;
  for (const auto& container : containers) {
    if (container) std::ranges::move(DebugOptionsOf(*container), std::back_inserter(options));
  }
  for (DebugOption& option : options) {
    const auto pin = pins.find({option.category, option.name});
    if (pin != pins.end()) option.pinOrder = pin->second;
  }
  return options;
}

DebugOption DebugOverlay::Option(std::string_view name) const {
  // The first match in container order wins, whatever its category.
  for (DebugOption& option : Options()) {
    if (option.name == name) return std::move(option);
  }
  throw std::out_of_range(fmt::format("There is no debug option called {}", name));
}

void DebugOverlay::Pin(const DebugOption& option, std::optional<int> order) {
  if (order) {
    pins[{option.category, option.name}] = *order;
  } else {
    pins.erase({option.category, option.name});
  }
}

void DebugOverlay::PinCategory(std::string_view category, int order) {
  // Pins only what the category holds now; options that appear later stay unpinned.
  for (const DebugOption& option : Options()) {
    if (option.category == category) Pin(option, order);
  }
}

// Closing works at any time; only opening needs the overlay to be available.
void DebugOverlay::Toggle() { open = !open && IsAvailable(); }

bool DebugOverlay::TakeTouch(const Touch& touch) { return window && window->TakeTouch(touch); }

bool DebugOverlay::TakeText(std::string_view text) { return window && window->TakeText(text); }

bool DebugOverlay::IsAvailable() const { return CLAWBIT_DEV && initialized; }

void DebugOverlay::Update() {
  // A single pin keeps the window alive while the page is closed.
  if (!IsAvailable() || (!open && pins.empty())) return window.reset();
  if (!window) window = std::make_unique<DebugWindow>(*this);
  window->Update();
}

}  // namespace engine
