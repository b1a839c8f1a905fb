#pragma once

#include "engine/core/event.h"
#include "engine/scene/node.h"

namespace framework {

/// A signal that makes the next gain of coins fly to the counter. Fire it just before changing the user's coins, and
/// only while the counter is shown: otherwise nobody ever calls the callback.
struct CoinsAwaiter {
  /// What is about to be paid. The counter goes by the wallet, not by this.
  double PreparedCoins = 0;
  /// Where the coins start from.
  engine::Ref<engine::Node> Tag = {};
  /// Called when the last coin has landed, or at once if the change is no gain.
  engine::Callback<> Callback = {};
};

}  // namespace framework
