#pragma once

namespace engine {
class Registry;
}

namespace framework {

/// Adds the types of the core, the stored records and the module system, and the hooks that fill the project container.
void RegisterModuleTypes(engine::Registry& registry);

}  // namespace framework
