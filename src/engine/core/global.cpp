/*
 * Keeps one slot for each kind of global in a fixed table, under an index that is dealt out once
 * and stays the same from one engine to the next. Objects are made on first use between
 * `OpenGlobals` and `CloseGlobals`, and a second list owns them in the order they were finished.
 * Closing empties that list from its back, then resets the slots.
 */
#include "engine/core/global.h"

#include <array>
#include <stdexcept>
#include <utility>

#include "engine/core/internal/globals.h"

namespace engine {
namespace {

enum class Stage { Unmade, Making, Made, Gone };

struct Entry {
  void* address = nullptr;
  Stage stage = Stage::Unmade;
};

struct Owned {
  std::size_t index;
  std::shared_ptr<void> object;
};

constexpr std::size_t kMaxGlobals = 256;

constinit std::array<Entry, kMaxGlobals> entries;
constinit std::vector<Owned> inOrder;
constinit std::size_t indexCount = 0;
constinit bool isOpen = false;

}  // namespace

std::size_t detail::NextGlobalIndex() {
  if (indexCount == kMaxGlobals) throw std::length_error("Too many kinds of global");
  return indexCount++;
}

void* detail::FindGlobal(std::size_t index) { return entries[index].address; }

void* detail::AddGlobal(std::size_t index, std::shared_ptr<void> (*make)()) {
  Entry& entry = entries[index];
  if (!isOpen || entry.stage == Stage::Gone) throw std::logic_error("A global was asked for outside its engine's life");
  if (entry.stage == Stage::Making) throw std::logic_error("A global's constructor asks for that same global");

  entry.stage = Stage::Making;
  try {
    // Joins the list only once its constructor is done, so a global first made by that constructor
    // stands before it and is destroyed after it.
    inOrder.push_back({index, make()});
  } catch (...) {
    entry.stage = Stage::Unmade;
    throw;
  }
  entry = {inOrder.back().object.get(), Stage::Made};
  return entry.address;
}

void OpenGlobals() {
  if (std::exchange(isOpen, true)) throw std::logic_error("Only one engine can exist at a time");
}

void CloseGlobals() {
  while (!inOrder.empty()) {
    const Owned last = std::move(inOrder.back());
    inOrder.pop_back();
    // `last` is destroyed at the end of this pass, so its destructor already finds null here and
    // not itself.
    entries[last.index] = {nullptr, Stage::Gone};
  }
  entries = {};
  isOpen = false;
}

void Graveyard::Clear() {
  // A destructor may bury something more.
  while (!things.empty()) std::exchange(things, {});
}

}  // namespace engine
