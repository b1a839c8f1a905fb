#pragma once

#include <deque>
#include <typeindex>

#include "engine/assets/codecs.h"
#include "framework/game_core/states/base_game_state.h"

namespace framework {

/// Handlers filed under classes of game state. Each runs for the states of its class and of those derived from it, so
/// one that is filed under no class runs for all.
class BaseGameStateEvent {
 public:
  /// A class of state as a value.
  struct StateType {
    template <std::derived_from<BaseGameState> T>
    static StateType Of() {
      return {typeid(T), engine::IsA<T>};
    }

    std::type_index type;
    engine::ObjectFilter includes;
  };

  template <class T = BaseGameState, class Owner, class F>
  engine::Subscription Subscribe(Owner* owner, F handler) {
    return Subscribe(StateType::Of<T>(), owner, std::move(handler));
  }
  template <class Owner, class F>
  engine::Subscription Subscribe(StateType type, Owner* owner, F handler) {
    Entry* entry = Find(type);
    return (entry ? *entry : m_entries.emplace_back(type)).handlers.Add(owner, std::move(handler));
  }

  /// Takes out one such handler, and says whether there was one.
  template <class T = BaseGameState, class Owner, class Method>
  bool Unsubscribe(Owner* owner, Method method) {
    return Unsubscribe(StateType::Of<T>(), owner, method);
  }
  template <class Owner, class Method>
  bool Unsubscribe(StateType type, Owner* owner, Method method) {
    Entry* entry = Find(type);
    return entry && entry->handlers.Remove(owner, method);
  }

  void CallEvent(BaseGameState& state) const {
    // By index, since a handler may file another class.
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
      if (m_entries[i].type.includes(state)) m_entries[i].handlers.Raise(state);
    }
  }

 private:
  struct Entry {
    explicit Entry(StateType type) : type(type) {}

    StateType type;
    engine::Event<BaseGameState&> handlers;
  };

  Entry* Find(StateType type) {
    const auto found = std::ranges::find_if(m_entries, [&](const Entry& e) { return e.type.type == type.type; });
    return found == m_entries.end() ? nullptr : &*found;
  }

  std::deque<Entry> m_entries;
};

}  // namespace framework
