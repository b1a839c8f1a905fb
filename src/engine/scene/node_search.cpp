/*
 * Searches a tree by name one level at a time, so that the nearest match wins, and follows paths
 * by repeating that search below each match.
 */
#include "engine/scene/internal/node_search.h"

#include <algorithm>

namespace engine {

std::vector<Node*> NearestNamed(std::vector<Node*> level, std::string_view name, const Node* skipped) {
  std::vector<Node*> found;
  std::vector<Node*> below;
  while (found.empty() && !level.empty()) {
    for (Node* node : level) {
      // Leaves out everything below the skipped node too.
      if (node == skipped) continue;
      if (node->name == name) found.push_back(node);
      for (int i = 0; i < node->ChildCount(); ++i) below.push_back(node->Child(i));
    }
    level.swap(below);
    below.clear();
  }
  return found;
}

std::string_view TakePathStep(std::string_view& path) {
  const std::string_view step = path.substr(0, path.find('/'));
  // "Arm/Hand" loses 4 characters with its slash; a last "Hand" loses just its own 4.
  path.remove_prefix(std::min(step.size() + 1, path.size()));
  return step;
}

Node* FollowPath(std::vector<Node*> level, std::string_view path) {
  const std::vector<Node*> found = NearestNamed(std::move(level), TakePathStep(path));
  if (found.empty()) return nullptr;
  return path.empty() ? found.front() : FollowPath(found.front()->Children(), path);
}

}  // namespace engine
