#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"

namespace engine {

/// Ends a subscription early. Dropping the handle changes nothing: a subscription ends with its owner.
class Subscription {
 public:
  struct State {
    Life owner;
    bool disposed = false;
    bool IsActive() const { return !disposed && owner.IsAlive(); }
  };

  Subscription() = default;
  explicit Subscription(std::weak_ptr<State> state) : state(std::move(state)) {}

  /// The handler is not called again, not even by a delivery that is under way.
  void Dispose();
  bool IsActive() const;

 private:
  std::weak_ptr<State> state;
};

namespace detail {

/// The bytes of a member pointer, by which handlers are told apart. All zero for a lambda.
using MethodKey = std::array<char, 2 * sizeof(void*)>;

template <class F>
MethodKey KeyOf(const F& handler) {
  MethodKey key{};
  if constexpr (std::is_member_function_pointer_v<F>) std::memcpy(key.data(), &handler, sizeof handler);
  return key;
}

/// Calls a method of `owner` or a lambda, with the arguments or, if it takes none, without.
template <class Owner, class F, class... Args>
void CallHandler(Owner* owner, F& handler, Args&... args) {
  if constexpr (std::is_member_function_pointer_v<F>) {
    if constexpr (std::is_invocable_v<F&, Owner*, Args&...>) {
      (owner->*handler)(args...);
    } else {
      (owner->*handler)();
    }
  } else if constexpr (std::is_invocable_v<F&, Args&...>) {
    handler(args...);
  } else {
    handler();
  }
}

/// The part of `Event` that does not depend on its arguments.
class HandlerList {
 public:
  struct Entry : Subscription::State {
    MethodKey method{};
  };
  using Entries = std::vector<std::shared_ptr<Entry>>;

  Subscription Add(std::shared_ptr<Entry> entry);
  bool Remove(Life owner, const MethodKey& method);
  bool Any() const;

  /// Replaced on every change and never edited, so holding on to it is taking a snapshot.
  std::shared_ptr<const Entries> entries;
};

}  // namespace detail

/// A list of handlers that are called in the order they were added. A handler is an owner and one of its methods (or
/// a lambda), taking the event's arguments or none.
///
/// Delivery goes over a snapshot and skips dead owners, so a handler may add, remove and destroy anything, the event
/// included. An exception ends only the handler that threw it.
template <class... Args>
class Event {
 public:
  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;
  Event(Event&&) = default;
  Event& operator=(Event&&) = default;

  /// A handler that is added twice runs twice.
  template <class Owner, class F>
  Subscription Add(Owner* owner, F handler) {
    auto entry = std::make_shared<Entry>();
    entry->owner = owner->GetLife();
    entry->method = detail::KeyOf(handler);
    entry->call = [owner, handler = std::move(handler)](Args... args) mutable {
      detail::CallHandler(owner, handler, args...);
    };
    return handlers.Add(std::move(entry));
  }

  /// Takes out one such handler, and says whether there was one.
  template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
  bool Remove(Owner* owner, Method method) {
    return handlers.Remove(owner->GetLife(), detail::KeyOf(method));
  }

  void Clear() { handlers.entries.reset(); }
  bool HasHandlers() const { return handlers.Any(); }

  void Raise(Args... args) const {
    const auto snapshot = handlers.entries;
    if (!snapshot) return;
    for (const auto& entry : *snapshot) {
      if (entry->IsActive()) Guarded([&] { static_cast<Entry&>(*entry).call(args...); });
    }
  }

 private:
  struct Entry : detail::HandlerList::Entry {
    std::function<void(Args...)> call;
  };

  detail::HandlerList handlers;
};

/// A single callback to hand to somebody who answers later. It does nothing when empty or once its owner is gone:
///
///   ads->Show({this, &Shop::OnRewarded});      ui->HidePanel(id, {this, [this] { Leave(); }});
template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}
  template <class Owner, class F>
  Callback(Owner* owner, F handler)
      : owner(owner->GetLife()), call([owner, handler = std::move(handler)](Args... args) mutable {
          detail::CallHandler(owner, handler, args...);
        }) {}

  explicit operator bool() const { return owner.IsAlive(); }

  void operator()(Args... args) const {
    // The copy keeps the handler whole if it replaces or destroys this callback.
    if (owner.IsAlive()) Guarded([&, copy = call] { copy(args...); });
  }

 private:
  Life owner;
  std::function<void(Args...)> call;
};

}  // namespace engine
