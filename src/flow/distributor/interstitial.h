#pragma once

#include <string>

#include "engine/core/event.h"

namespace framework {
class IAds;
}

namespace flow {

/// Shows an interstitial of the ads facade, if it has one, and calls `complete` exactly once: when the ad has closed or
/// failed, or else inside the call.
void TryShowInter(framework::IAds& ads, const std::string& placement, engine::Callback<> complete);

}  // namespace flow
