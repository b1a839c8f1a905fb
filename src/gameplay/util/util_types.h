/*
 * Declares the one registration call, for which a forward-declared registry is enough.
 */
#pragma once

namespace engine {
class Registry;
}

namespace gameplay {

void RegisterUtilTypes(engine::Registry& registry);

}  // namespace gameplay
