/*
 * Lists the nodes of two trees and copies local positions between entries with the same index and
 * the same name.
 */
#include "gameplay/util/change_positions.h"

#include "engine/assets/fields.h"
#include "engine/scene/node.h"

namespace gameplay {

namespace {

std::vector<engine::Node*> Flatten(engine::Node& root) {
  std::vector<engine::Node*> nodes;
  root.ForEach([&](engine::Node& node) { nodes.push_back(&node); });
  return nodes;
}

}  // namespace

void ChangePositions::Describe(engine::Fields& fields) {
  fields("from", from);
  fields("to", to);
}

void ChangePositions::ChangePos() {
  if (!from || !to) return;
  const std::vector<engine::Node*> sources = Flatten(*from);
  const std::vector<engine::Node*> targets = Flatten(*to);
  // Stops at the shorter list: with 5 sources and 3 targets, only indices 0 to 2 are compared. An
  // extra node in one tree shifts the pairs after it, and the name test then skips those that no
  // longer match.
  for (std::size_t i = 0; i < std::min(sources.size(), targets.size()); ++i) {
    if (sources[i]->name == targets[i]->name) targets[i]->SetLocalPosition(sources[i]->LocalPosition());
  }
}

}  // namespace gameplay
