#pragma once

#include <memory>
#include <string>

namespace engine {

class Node;

/// A node whose children are the top nodes of that scene, asleep and in no scene, for looking at what it holds without
/// loading it. Throws `ContentError`.
std::unique_ptr<Node> ReadScene(const std::string& name);

}  // namespace engine
