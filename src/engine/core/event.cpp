/*
 * Keeps the handlers of an event in a list that is copied for each change, while the entries
 * themselves are shared between the copies.
 */
#include "engine/core/event.h"

#include <algorithm>

namespace engine {

void Subscription::Dispose() {
  // The flag is in the shared entry, so snapshots already taken see it too.
  if (const auto locked = state.lock()) locked->disposed = true;
}

bool Subscription::IsActive() const {
  const auto locked = state.lock();
  return locked && locked->IsActive();
}

namespace detail {

Subscription HandlerList::Add(std::shared_ptr<Entry> entry) {
  auto next = std::make_shared<Entries>();
  // Dead and disposed entries are cleared out only here, when the list is copied anyway.
  if (entries) std::ranges::copy_if(*entries, std::back_inserter(*next), &Entry::IsActive);
  next->push_back(entry);
  entries = std::move(next);
  return Subscription(entry);
}

bool HandlerList::Remove(Life owner, const MethodKey& method) {
  if (!entries) return false;
  const auto found = std::ranges::find_if(*entries, [&](const auto& entry) {
    return entry->owner == owner && entry->method == method && !entry->disposed;
  });
  if (found == entries->end()) return false;

  // The entry is not marked as disposed, so a delivery that is under way still reaches it.
  auto next = std::make_shared<Entries>(*entries);
  next->erase(next->begin() + (found - entries->begin()));
  entries = std::move(next);
  return true;
}

bool HandlerList::Any() const { return entries && std::ranges::any_of(*entries, &Entry::IsActive); }

}  // namespace detail
}  // namespace engine
