#pragma once

#include "engine/core/random.h"

namespace framework {

/// A scope in which draws from `engine::Random()` depend only on the seed. Draws outside it are unaffected.
class PredictableRandom {
 public:
  explicit PredictableRandom(int initSeed) : saved(engine::Random()) { engine::Random().Seed(initSeed); }
  ~PredictableRandom() { engine::Random() = saved; }
  PredictableRandom(const PredictableRandom&) = delete;
  PredictableRandom& operator=(const PredictableRandom&) = delete;

 private:
  engine::RandomGenerator saved;
};

}  // namespace framework
