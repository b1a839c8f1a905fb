#pragma once

#include "engine/core/math.h"
#include "framework/ui/coins/coins_awaiter.h"

namespace gameplay {

/// A coins awaiter whose coins start from a point instead of a node.
struct CustomCoinsAwaiter : framework::CoinsAwaiter {
  CustomCoinsAwaiter() = default;
  CustomCoinsAwaiter(double preparedCoins, engine::Vec3 position, engine::Node* tag, engine::Callback<> callback)
      : CoinsAwaiter{preparedCoins, tag, std::move(callback)}, Position(position) {}

  engine::Vec3 Position;
};

}  // namespace gameplay
