#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {
class Node;
class SignalBus;
}  // namespace engine

namespace framework {
class UIManager;
class User;
}  // namespace framework

namespace flow {

/// Pays coins on behalf of a screen, flying them to the counter if that is shown. Keep one as a member and inject it
/// along with its owner. It does not save the user.
class CoinsPayer {
 public:
  void Inject(engine::Container& container);

  /// `landed` is called when the last coin has arrived, and only if this returns true: the counter is shown.
  bool Pay(double money, engine::Node* from, engine::Callback<> landed = {}) const;
  /// For a screen that moves on afterwards: `then` is called exactly once, inside the call if nothing flies.
  void PayAndThen(double money, engine::Node* from, engine::Callback<> then) const;

  /// From a point in place of a node; nobody hears of the landing.
  void PayFromPoint(double money, engine::Vec3 from) const;
  /// Shows the counter at that anchored position. One that is shown already stays where it is.
  void ShowCounter(engine::Vec2 position) const;

 private:
  engine::Ref<framework::UIManager> uiManager;
  engine::Ref<engine::SignalBus> signalBus;
  engine::Ref<framework::User> user;
};

}  // namespace flow
