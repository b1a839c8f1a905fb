#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/registry.h"
#include "engine/scene/node.h"

namespace engine {

/// Fills in all that a node definition inherits and applies its overrides, leaving one plain tree. The keys of the
/// templates that it names are added to `used`.
Json ExpandDefinition(const Reader& definition, std::vector<std::string>& used);

/// Builds the tree that a template or scene file defines, in no scene and asleep. Throws `ContentError`.
std::unique_ptr<Node> LoadNodes(const ContentFile& file);

}  // namespace engine
