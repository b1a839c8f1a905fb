#pragma once

#include <map>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/core/event.h"

namespace framework {

/// Where a panel or a module part is in its life. Subscriptions are filed under the stage they were made in.
enum class SubscriptionStage { None, Inactive, Show };

/// Compared by value. The empty key stands for the container itself.
using SubscriptionKey = std::variant<std::monostate, SubscriptionStage, int, std::string, const void*>;

/// Reactive subscriptions in groups that are ended together.
class SubscribersContainer {
 public:
  /// `source` is an observable or a reactive property. `handler` is a lambda, or a method of `owner`'s real class.
  template <class Source, class Owner, class F>
  void Subscribe(const Source& source, Owner* owner, F handler, const SubscriptionKey& key = {}) {
    Add(source.Subscribe(OwnerOf(owner, handler), handler), key);
  }
  /// Files a subscription made elsewhere, such as one to an event or a signal.
  void Add(engine::Subscription subscription, const SubscriptionKey& key = {});

  void FreeSubscribers(const SubscriptionKey& key = {});
  void FreeAllSubscribers();
  bool IsEmpty() const;

 private:
  /// Lets a base class subscribe a method of the class derived from it.
  template <class Owner, class Class, class Method>
  static Class* OwnerOf(Owner* owner, Method Class::*) {
    return static_cast<Class*>(owner);
  }
  template <class Owner, class F>
    requires(!std::is_member_pointer_v<F>)
  static Owner* OwnerOf(Owner* owner, const F&) {
    return owner;
  }

  std::map<SubscriptionKey, std::vector<engine::Subscription>> m_subscribeMap;
};

}  // namespace framework
