#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace engine {

/// The nodes of that name at the shallowest depth that has any, counting from `level`. `skipped` is not searched.
std::vector<Node*> NearestNamed(std::vector<Node*> level, std::string_view name, const Node* skipped = nullptr);

/// Cuts the first name off a path such as "Arm/Hand".
std::string_view TakePathStep(std::string_view& path);

/// Follows a path whose first name is looked for from `level` downwards. Of equally near nodes it takes the first.
Node* FollowPath(std::vector<Node*> level, std::string_view path);

}  // namespace engine
