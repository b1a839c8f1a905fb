#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace engine {

/// A stream of values that starts anew for each subscriber.
template <class T>
class Observable {
 public:
  using Observer = Callback<const T&>;
  using Source = std::function<Subscription(Object& owner, Observer observer)>;

  explicit Observable(Source source) : source(std::move(source)) {}

  /// A stream that gives one value inside the call that subscribes.
  static Observable Return(T value) {
    return Observable([value = std::move(value)](Object&, const Observer& observer) {
      observer(value);
      return Subscription();
    });
  }

  template <class Owner, class F>
  Subscription Subscribe(Owner* owner, F handler) const {
    return source(*owner, Observer(owner, std::move(handler)));
  }

 private:
  Source source;
};

/// A value that tells its subscribers when it changes. Stored records write it as {"Value": ..., "HasValue": true}.
template <class T>
class ReactiveProperty {
 public:
  ReactiveProperty() = default;
  explicit ReactiveProperty(T value) : value(std::move(value)) {}

  const T& Value() const { return value; }
  /// Setting the value it already has tells nobody.
  void Set(T next) {
    if (next == value) return;
    value = next;
    changed.Raise(next);
  }

  /// The handler gets the current value inside this call, and then every change.
  template <class Owner, class F>
  Subscription Subscribe(Owner* owner, F handler) const {
    Subscription subscription = changed.Add(owner, handler);
    Callback<const T&>(owner, std::move(handler))(T(value));
    return subscription;
  }

 private:
  T value{};
  mutable Event<const T&> changed;
};

enum class Clock { Scaled, Unscaled };

// These streams count their values from 0, and give them in a later frame, at the time when routines run.

/// One value after that many seconds.
Observable<std::int64_t> Timer(float seconds, Clock clock = Clock::Scaled);
/// A value every that many seconds.
Observable<std::int64_t> Interval(float seconds, Clock clock = Clock::Scaled);
Observable<std::int64_t> OnNextFrame();
Observable<std::int64_t> OnEveryFrame();

}  // namespace engine
