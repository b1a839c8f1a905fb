/*
 * Declares the single call that registers the distributor's types.
 */
#pragma once

namespace engine {
class Registry;
}

namespace flow {

void RegisterDistributorTypes(engine::Registry& registry);

}  // namespace flow
