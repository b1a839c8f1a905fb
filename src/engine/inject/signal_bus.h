#pragma once

#include <map>
#include <memory>
#include <typeindex>

#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace engine {

/// Broadcasts plain records to whoever has subscribed to their type, inside the firing call and by the rules of
/// `Event`. A signal lives on the bus that declared it; that bus and all below it share its subscribers.
class SignalBus final : public Object {
 public:
  explicit SignalBus(SignalBus* parent = nullptr) : parent(parent) {}

  /// Declaring what this bus or one above it already has changes nothing.
  template <class Signal>
  void Declare() {
    if (!IsDeclared<Signal>()) channels.emplace(typeid(Signal), std::make_shared<Channel<Signal>>());
  }
  template <class Signal>
  bool IsDeclared() const {
    return Find(typeid(Signal)) != nullptr;
  }

  /// Firing or subscribing to an undeclared signal throws. Having no subscriber is fine.
  template <class Signal>
  void Fire(const Signal& signal = {}) const {
    Require<Signal>().Raise(signal);
  }
  /// An undeclared signal is dropped.
  template <class Signal>
  void TryFire(const Signal& signal = {}) const {
    if (IsDeclared<Signal>()) Fire(signal);
  }

  template <class Owner, class Class, class Signal>
  Subscription Subscribe(Owner* owner, void (Class::*method)(const Signal&)) {
    return Require<Signal>().Add(owner, method);
  }
  /// For a lambda, or a method that does not take the signal: `Subscribe<RoomChangedSignal>(this, ...)`.
  template <class Signal, class Owner, class F>
  Subscription Subscribe(Owner* owner, F handler) {
    return Require<Signal>().Add(owner, std::move(handler));
  }

  /// Takes out one such handler, if there is one. An owner that is being destroyed need not bother.
  template <class Owner, class Class, class Signal>
  void Unsubscribe(Owner* owner, void (Class::*method)(const Signal&)) {
    if (IsDeclared<Signal>()) Require<Signal>().Remove(owner, method);
  }
  template <class Signal, class Owner, class Class>
  void Unsubscribe(Owner* owner, void (Class::*method)()) {
    if (IsDeclared<Signal>()) Require<Signal>().Remove(owner, method);
  }

 private:
  template <class Signal>
  using Channel = Event<const Signal&>;

  template <class Signal>
  Channel<Signal>& Require() const {
    return *static_cast<Channel<Signal>*>(Require(typeid(Signal)));
  }
  void* Require(const std::type_info& signal) const;
  void* Find(const std::type_info& signal) const;

  Ref<SignalBus> parent;
  std::map<std::type_index, std::shared_ptr<void>> channels;
};

}  // namespace engine
