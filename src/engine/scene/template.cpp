/*
 * Makes copies of node trees by cloning them and handing the clone to `World::Place`, which
 * attaches it, sets its pose, runs the given callback and only then wakes it. Injection happens in
 * that callback, so `OnWake` can already use injected services.
 */
#include "engine/scene/template.h"

#include "engine/core/global.h"
#include "engine/inject/container.h"
#include "engine/scene/internal/world.h"

namespace engine {

Template::Template(std::unique_ptr<Node> prototype) : prototype(std::move(prototype)) {}

Template::~Template() = default;

Node* Instantiate(const Node& original, const Placement& placement, Container* container) {
  return Global<World>().Place(World::Clone(original), placement, [container](Node& copy) {
    if (container) container->InjectTree(copy);
  });
}

Node* detail::Instantiate(const Node& original, Container& container, const std::function<void(Node&)>& beforeInject) {
  Placement placement;
  placement.scene = container.GetScene();
  return Global<World>().Place(World::Clone(original), placement, [&](Node& copy) {
    beforeInject(copy);
    container.InjectTree(copy);
  });
}

}  // namespace engine
