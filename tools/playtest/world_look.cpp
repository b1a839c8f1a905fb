/*
 * Adds the command "look" and the fields that describe the world as a whole. The node count and
 * the hash both walk every scene's tree through ForEachNode, afresh each time they are read, so
 * they cost more as the world grows.
 */
#include <span>

#include "engine/core/time.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "playtest/features.h"
#include "playtest/session.h"

namespace playtest {
namespace {

void ForEachNode(const std::function<void(const engine::Node&)>& visit) {
  std::vector<engine::Scene*> scenes = engine::Scenes::All();
  // Added separately so that nodes in the persistent scene are counted and hashed as well.
  scenes.push_back(&engine::Scenes::Persistent());
  for (const engine::Scene* scene : scenes) {
    for (engine::Node* root : scene->Roots()) root->ForEach(visit);
  }
}

int CountNodes() {
  int count = 0;
  ForEachNode([&](const engine::Node&) { ++count; });
  return count;
}

/// FNV-1a over the exact bits, so that the smallest drift between two runs shows.
std::string HashNodes() {
  std::uint32_t hash = 2166136261;
  const auto add = [&](const auto& value) {
    for (const std::byte byte : std::as_bytes(std::span(&value, 1)))
      hash = (hash ^ std::to_integer<int>(byte)) * 16777619;
  };
  // The hash depends on the order of the walk as well as on the values: the same nodes visited in
  // another order give another result. Even 0.0 and -0.0 differ, as their bits do.
  ForEachNode([&](const engine::Node& node) {
    add(node.LocalPosition());
    add(node.LocalRotation());
    add(node.LocalScale());
    // The node's own switch goes in, so turning a node off shows even if nothing moved.
    add(node.IsActiveSelf());
  });
  return fmt::format("{:08x}", hash);
}

}  // namespace

void AddWorldLook(Session& session) {
  session.AddCommand("look", [&](const Arguments&) { return session.Look(); });
  session.AddLookField("frame", engine::Time::FrameCount);
  session.AddLookField("timeScale", engine::Time::Scale);
  session.AddLookField("nodes", CountNodes);
  session.AddLookField("hash", HashNodes);
}

}  // namespace playtest
