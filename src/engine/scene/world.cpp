/*
 * Owns the changes to the node hierarchy and drives the life of components. Nodes are made
 * detached, attached to a parent or scene, and then woken. `Wake` recomputes which nodes are
 * active and passes each affected component to `Refresh`, which compares its flags with what they
 * should be and makes the callbacks that are due. Flags change before the callbacks they lead to,
 * because a callback may re-enter any of this. Destroyed objects are marked dying, get their last
 * callbacks, expire, and are kept in memory until the frame ends.
 */
#include "engine/scene/internal/world.h"

#include <algorithm>
#include <unordered_map>

#include "engine/assets/registry.h"
#include "engine/core/global.h"
#include "engine/core/internal/clocks.h"
#include "engine/inject/context.h"

namespace engine {
namespace {

/// Pairs each node and component of a tree with its copy.
struct TreeCopier : Copier {
  Object* Map(Object* original) const override {
    const auto found = copies.find(original);
    // A reference to something outside the copied tree keeps pointing at the original.
    return found == copies.end() ? original : found->second;
  }

  std::unordered_map<const Object*, Object*> copies;
  std::vector<std::pair<Component*, Component*>> components;
};

// Builds nodes and components without their described fields and records each pair. `Clone` copies
// the fields once the whole tree exists, so a reference to a node further down can be mapped too.
std::unique_ptr<Node> CloneStructure(const Node& original, TreeCopier& copier) {
  std::unique_ptr<Node> copy = World::MakeNode(original.name);
  copier.copies[&original] = copy.get();
  copy->tag = original.tag;
  copy->SetLayer(original.Layer());
  // The copy is in no scene yet, so this sets the flag and wakes nothing.
  copy->SetActive(original.IsActiveSelf());
  copy->SetLocalPose(original.LocalPosition(), original.LocalRotation(), original.LocalScale());

  for (const auto& owned : original.Components()) {
    Component& component = *owned;
    auto made = Global<Registry>().Create(typeid(component));
    if (!made) throw std::logic_error(component.ClassName() + " cannot be copied: its class is not registered");
    Component& twin = World::AddComponent(*copy, detail::Downcast<Component>(std::move(made)));
    copier.copies[&component] = &twin;
    copier.components.emplace_back(&component, &twin);
  }
  for (int i = 0; i < original.ChildCount(); ++i) World::AddChild(*copy, CloneStructure(*original.Child(i), copier));
  return copy;
}

void AppendComponents(const Node& node, std::vector<Component*>& list) {
  for (const auto& component : node.Components()) list.push_back(component.get());
}

template <class T>
std::unique_ptr<T> Extract(std::vector<std::unique_ptr<T>>& owners, const T& item) {
  // The item must be in the list, as the result is used unchecked. Erasing keeps the order of the
  // others.
  const auto found = std::ranges::find(owners, &item, &std::unique_ptr<T>::get);
  std::unique_ptr<T> extracted = std::move(*found);
  owners.erase(found);
  return extracted;
}

/// Contexts go first, inner ones before outer, so that services are disposed while all else is whole. The engine's
/// components go last, as the game's still use them.
void SortForEnding(std::vector<Component*>& components) {
  const auto rest = std::ranges::stable_partition(components, [](Component* c) { return IsA<Context>(*c); });
  // Components arrive parents first, so reversing the contexts puts inner ones ahead of outer
  // ones.
  std::reverse(components.begin(), rest.begin());
  // Descending order is the reverse of waking: orders -10, 0 and 5 end as 5, 0, -10.
  std::ranges::stable_sort(rest, std::greater(), &Component::WakeOrder);
}

}  // namespace

std::unique_ptr<Node> World::MakeNode(std::string name) { return std::unique_ptr<Node>(new Node(std::move(name))); }

Node& World::AddChild(Node& parent, std::unique_ptr<Node> child) {
  return Attach(std::move(child), &parent, parent.scene);
}

Component& World::AddComponent(Node& node, std::unique_ptr<Component> component) {
  // Nothing wakes here; that takes a later `Refresh` or `Wake`.
  component->node = &node;
  return *node.components.emplace_back(std::move(component));
}

void World::Describe(Component& component, Fields& fields) {
  fields("enabled", component.enabled);
  component.Describe(fields);
}

std::unique_ptr<Node> World::Clone(const Node& original) {
  TreeCopier copier;
  std::unique_ptr<Node> copy = CloneStructure(original, copier);
  for (const auto& [from, to] : copier.components) {
    copier.CopyFields([&](Fields& fields) { Describe(*from, fields); }, [&](Fields& fields) { Describe(*to, fields); });
  }
  return copy;
}

std::vector<std::unique_ptr<Node>>* World::SiblingsOf(const Node& node) {
  if (node.parent) return &node.parent->children;
  return node.scene ? &node.scene->roots : nullptr;
}

Node& World::Attach(std::unique_ptr<Node> node, Node* parent, Scene* scene) {
  node->parent = parent;
  // A tree lies in one scene as a whole, so checking its top node is enough.
  if (node->scene != scene) node->ForEach([scene](Node& each) { each.scene = scene; });
  node->MarkPoseStale();
  // `SiblingsOf` picks the list by the parent and scene set above. One of them must be non-null,
  // or there is no list to join.
  return *SiblingsOf(*node)->emplace_back(std::move(node));
}

std::unique_ptr<Node> World::Detach(Node& node) {
  // The node must still have its old parent here, since that is how its list is found. Its scene
  // stays set for the caller to deal with.
  std::unique_ptr<Node> detached = Extract(*SiblingsOf(node), node);
  node.parent = nullptr;
  node.MarkPoseStale();
  return detached;
}

Node* World::Place(std::unique_ptr<Node> tree, const Placement& placement, const std::function<void(Node&)>& prepare) {
  // A parent decides the scene; `placement.scene` counts only without one.
  Scene* scene = placement.parent ? placement.parent->scene : placement.scene ? placement.scene : &Scenes::Active();
  Node& node = Attach(std::move(tree), placement.parent, scene);
  if (placement.position) node.SetPosition(*placement.position);
  if (placement.rotation) node.SetRotation(*placement.rotation);
  if (prepare) prepare(node);
  // Pose and injection are complete before any component wakes.
  Wake({&node});
  NotifyChildrenChanged(node.parent);
  return &node;
}

Scene& World::AddScene(std::string name, std::unique_ptr<Node> holder) {
  Scene& scene = *scenes.emplace_back(std::make_unique<Scene>(std::move(name)));
  // Emptying the holder's list first leaves it with no nodes to own when it is destroyed.
  for (auto& root : std::exchange(holder->children, {})) Attach(std::move(root), nullptr, &scene);
  return scene;
}

void World::UpdateActive(Node& node, std::vector<Component*>& affected) {
  // A top node has no parent to ask, so being in a scene is what lets it be active. Detached trees
  // therefore stay asleep.
  const bool parentActive = node.parent ? node.parent->activeInHierarchy : node.scene != nullptr;
  const bool active = parentActive && node.activeSelf && !node.dying;
  // The state of the nodes below depends on this one, so when it does not change the walk can stop
  // here.
  if (std::exchange(node.activeInHierarchy, active) == active) return;
  AppendComponents(node, affected);
  for (const auto& child : node.children) UpdateActive(*child, affected);
}

void World::Wake(const std::vector<Node*>& roots) {
  std::vector<Component*> affected;
  for (Node* root : roots) UpdateActive(*root, affected);
  // All active flags are settled before the first callback. The sort is stable, so components of
  // equal order wake parents first.
  std::ranges::stable_sort(affected, {}, &Component::WakeOrder);
  for (Component* component : affected) Refresh(*component);
}

void World::SetActive(Node& node, bool active) {
  if (std::exchange(node.activeSelf, active) != active) Wake({&node});
}

void World::SetEnabled(Component& component, bool enabled) {
  component.enabled = enabled;
  // A component that has not woken only stores the flag; `Refresh` reads it when its node becomes
  // active.
  if (component.awake) Refresh(component);
}

void World::Refresh(Component& component) {
  // Evaluated anew at each use, because `OnWake` may switch off or destroy the component.
  const auto isLive = [&] { return component.node->activeInHierarchy && !component.dying; };
  // `awake` is never cleared here, so `OnWake` runs once however often the node is switched on and
  // off.
  if (isLive() && !std::exchange(component.awake, true)) Guarded([&] { component.OnWake(); });
  if (!isLive()) {
    // The list is taken out first, so code that runs as a routine stops cannot change the one
    // being walked.
    for (Routine& routine : std::exchange(component.whileActive, {})) routine.Stop();
  }

  const bool shouldRun = isLive() && component.enabled;
  // `running` is updated before the callback, so a nested call sees the new state and does not
  // repeat the same callback.
  if (std::exchange(component.running, shouldRun) == shouldRun) return;
  if (shouldRun) return Enable(component);
  Guarded([&] { component.OnDisable(); });
}

void World::Enable(Component& component) {
  // A component switched off and on before its start is queued twice; `RunStarts` lets the second
  // entry pass.
  if (!component.started) pendingStarts.emplace_back(&component);
  for (std::size_t i = 0; i < frameLists.size(); ++i) {
    // `listed` prevents a second entry when a component is disabled and enabled again before `Run`
    // has cleaned the list.
    if (!component.unused[i] && !std::exchange(component.listed[i], true)) frameLists[i].emplace_back(&component);
  }
  Guarded([&] { component.OnEnable(); });
}

void World::Move(Node& node, Node* parent, Scene* scene, const std::function<void()>& fixPose) {
  if (node.dying) return;
  // Otherwise the tree would hang below itself, cut off from its scene. `IsWithin` also catches a
  // node given itself as parent.
  if (parent && parent->IsWithin(&node)) throw std::logic_error(node.Path() + " cannot become its own descendant");
  Node* oldParent = node.parent;
  Attach(Detach(node), parent, scene);
  if (fixPose) fixPose();

  std::vector<Component*> moved;
  node.ForEach([&](const Node& each) { AppendComponents(each, moved); });
  // Remembers who was awake before the move. Components that first wake because of it hear no
  // `OnParentChanged`, having known no other parent.
  std::erase_if(moved, [](const Component* component) { return !component->awake; });
  Wake({&node});
  // Under an unchanged parent only the order of siblings can differ, or the scene of a top node,
  // so `OnParentChanged` is left out.
  if (parent == oldParent) return NotifyChildrenChanged(parent);
  for (Component* component : moved) {
    // An earlier callback may have destroyed this one; the pointer still holds, as its memory
    // lasts until the frame ends.
    if (!component->dying) Guarded([&] { component->OnParentChanged(); });
  }
  NotifyChildrenChanged(oldParent);
  NotifyChildrenChanged(parent);
}

void World::Reorder(Node& node, int index) {
  auto* siblings = SiblingsOf(node);
  if (!siblings || node.dying) return;
  std::unique_ptr<Node> moved = Extract(*siblings, node);
  // The index counts without the node itself. Among four siblings three remain, so 9 becomes 3,
  // the end, and -2 becomes 0.
  siblings->insert(siblings->begin() + std::clamp<std::ptrdiff_t>(index, 0, std::ssize(*siblings)), std::move(moved));
  NotifyChildrenChanged(node.parent);
}

void World::NotifyChildrenChanged(Node* node) {
  // Walks by index and checks `dying` each time, as a callback may add components, which can
  // reallocate the vector, or destroy the node.
  for (std::size_t i = 0; node && !node->dying && i < node->components.size(); ++i) {
    if (Component& component = *node->components[i]; component.awake) Guarded([&] { component.OnChildrenChanged(); });
  }
}

void World::NotifyLayerChanged(Node& node) {
  for (std::size_t i = 0; !node.dying && i < node.components.size(); ++i) {
    if (Component& component = *node.components[i]; component.awake) Guarded([&] { component.OnLayerChanged(); });
  }
}

void World::DestroyLater(Node& node, float delay) { doomedNodes.push_back({&node, Global<Clocks>().now + delay}); }

void World::End(std::vector<Component*> components) {
  // Drops components that are already ending, so nested destruction cannot end one twice, and
  // marks the rest before any callback runs. From here `Refresh` can no longer enable them.
  std::erase_if(components, [](Component* component) { return std::exchange(component->dying, true); });
  SortForEnding(components);
  for (Component* component : components) {
    // They end silently with their owner, so whoever awaits them is not resumed.
    component->whileActive.clear();
    Refresh(*component);
  }
  // A second pass, so every component in the batch is disabled before the first `OnDestroy`. Those
  // that never woke get none.
  for (Component* component : components) {
    if (component->awake) Guarded([&] { component->OnDestroy(); });
  }
}

void World::Destroy(const std::vector<Node*>& roots) {
  std::vector<Node*> mine;
  std::ranges::copy_if(roots, std::back_inserter(mine), [](const Node* root) { return !root->dying; });

  // The callbacks can put new nodes under the dying ones; those go in a further round.
  for (bool more = true; more;) {
    std::vector<Component*> components;
    const auto doom = [&](Node& node) {
      node.activeInHierarchy = false;
      if (!std::exchange(node.dying, true)) AppendComponents(node, components);
    };
    // A round collects only components of nodes not yet marked. If an `OnDestroy` hangs a new node
    // with a component under a dying one, the next round ends that; a round that finds no
    // components is the last.
    for (Node* root : mine) root->ForEach(doom);
    more = !components.empty();
    End(std::move(components));
  }

  for (Node* root : mine) {
    root->ForEach([](Node& node) {
      node.Expire();
      for (const auto& component : node.components) component->Expire();
    });
    Node* parent = root->parent;
    // The root is still valid below, because the graveyard now owns it.
    KeepUntilFrameEnd(Detach(*root));
    // Cleared only after `Detach`, which finds a top node's list through its scene.
    root->ForEach([](Node& node) { node.scene = nullptr; });
    NotifyChildrenChanged(parent);
  }
}

void World::Destroy(Component& component) {
  if (component.dying) return;
  End({&component});
  component.Expire();
  KeepUntilFrameEnd(Extract(component.node->components, component));
}

// Repeats until no live top node is left, since callbacks may add more. The persistent scene is
// emptied but stays. A scene that a callback has already unloaded is no longer alive, and must not
// be extracted a second time.
void World::Unload(Scene& scene) {
  const auto isLive = [](const auto& root) { return !root->dying; };
  while (std::ranges::any_of(scene.roots, isLive)) Destroy(scene.Roots());
  if (&scene == &persistent || !scene.GetLife().IsAlive()) return;
  scene.Expire();
  KeepUntilFrameEnd(Extract(scenes, scene));
}

void World::UnloadAllBut(const Scene* kept) {
  const std::vector<Scene*> loaded = Scenes::All();
  // The newest goes first: its container may be a child of an older one's.
  for (auto scene = loaded.rbegin(); scene != loaded.rend(); ++scene) {
    if (*scene != kept) Unload(**scene);
  }
}

void World::RunStarts() {
  for (std::size_t i = 0; i < pendingStarts.size(); ++i) {
    Component* component = pendingStarts[i];
    // One that is not running loses its place but stays unstarted, so `Enable` queues it again.
    // Entries added by an `OnStart` are reached in this same loop.
    if (!component || !component->running || std::exchange(component->started, true)) continue;
    Guarded([&] { component->OnStart(); });
  }
  pendingStarts.clear();
}

void World::Run(Component::FrameCallback callback, void (Component::*method)()) {
  std::vector<Ref<Component>>& list = frameLists[callback];
  for (std::size_t i = 0; i < list.size(); ++i) {
    // The pointer is copied out, as the callback may enable components and so grow the list.
    Component* component = list[i];
    if (component && component->running && component->started) Guarded([&] { (component->*method)(); });
  }
  std::erase_if(list, [callback](Component* component) {
    if (!component) return true;
    // Disabled components are removed here and not when they are disabled, so the list never
    // shrinks during the walk above. The flag has to match membership, or `Enable` would leave the
    // component out.
    component->listed[callback] = component->running && !component->unused[callback];
    return !component->listed[callback];
  });
}

void World::RunDestruction() {
  const double now = Global<Clocks>().now + kTimeSlack;
  std::size_t nextNode = 0;
  std::size_t nextComponent = 0;
  // Callbacks may doom more while this runs, and the loop reaches those too. Waiting components go
  // before the next node. The node's entry is copied, because the vector can grow during
  // `Destroy`.
  while (nextNode < doomedNodes.size() || nextComponent < doomedComponents.size()) {
    if (nextComponent < doomedComponents.size()) {
      if (Component* component = doomedComponents[nextComponent++]) Destroy(*component);
    } else if (const Doomed doomed = doomedNodes[nextNode++]; doomed.node && doomed.time <= now) {
      Destroy({doomed.node.Get()});
    }
  }
  doomedComponents.clear();
  // Destroyed nodes have expired, so their entries go, duplicates included; those whose time has
  // not come stay for a later frame.
  std::erase_if(doomedNodes, [](const Doomed& doomed) { return !doomed.node; });
}

std::vector<Component*> World::ActiveComponents() { return Scenes::GetAll<Component>(); }

void World::NotifyPaused(bool paused) {
  for (Component* component : ActiveComponents()) {
    // The list was gathered before the first callback, so a component may have been destroyed
    // since.
    if (component->awake && !component->dying) Guarded([&] { component->OnApplicationPause(paused); });
  }
}

void World::Quit() {
  for (Component* component : ActiveComponents()) {
    if (component->awake && !component->dying) Guarded([&] { component->OnQuit(); });
  }
  while (!scenes.empty()) UnloadAllBut(nullptr);
  // Comes last, after the loop has also unloaded scenes that callbacks loaded on the way out.
  Unload(persistent);
}

}  // namespace engine
