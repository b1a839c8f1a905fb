#pragma once

namespace engine {
class Registry;
}

namespace event {

void RegisterEventStateTypes(engine::Registry& registry);

}  // namespace event
