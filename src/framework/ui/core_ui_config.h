#pragma once

#include "engine/assets/asset.h"
#include "engine/assets/fields.h"

namespace framework {

/// The settings of the framework's own panels.
class CoreUIConfig final : public engine::Config {
 public:
  void Describe(engine::Fields& fields) override { fields("NotificationLifeTimeSeconds", NotificationLifeTimeSeconds); }

  float NotificationLifeTimeSeconds = 2;
};

}  // namespace framework
