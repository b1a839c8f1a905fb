#pragma once

namespace engine {

class Registry;

/// Adds term files and sound.
void RegisterPlatformTypes(Registry& registry);

}  // namespace engine
