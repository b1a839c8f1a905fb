#pragma once

namespace engine {
class Registry;
}

namespace art {

/// Adds this layer's types and start-up hooks, and no other layer's.
void RegisterArtTypes(engine::Registry& registry);

}  // namespace art
