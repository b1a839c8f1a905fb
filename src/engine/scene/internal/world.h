#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"

namespace engine {

/// Owns the scenes, and is the one place that changes who owns a node and calls a component's life cycle. Any
/// callback may change anything, so each step first lists whom to call and checks each again at its turn.
class World {
 public:
  // Trees that are in no scene: prototypes, and what is being built.
  static std::unique_ptr<Node> MakeNode(std::string name);
  static Node& AddChild(Node& parent, std::unique_ptr<Node> child);
  static Component& AddComponent(Node& node, std::unique_ptr<Component> component);
  /// Lists "enabled" and the component's own fields.
  static void Describe(Component& component, Fields& fields);
  static std::unique_ptr<Node> Clone(const Node& original);

  /// Puts a tree into a scene, lets `prepare` see it while it still sleeps, and wakes it.
  Node* Place(std::unique_ptr<Node> tree, const Placement& placement, const std::function<void(Node&)>& prepare = {});
  /// A new scene from the children of `holder`. They sleep until `Wake`.
  Scene& AddScene(std::string name, std::unique_ptr<Node> holder);
  void Wake(const std::vector<Node*>& roots);

  void SetActive(Node& node, bool active);
  void SetEnabled(Component& component, bool enabled);
  /// Wakes, enables or disables the component as its flags and its node ask.
  void Refresh(Component& component);
  void Move(Node& node, Node* parent, Scene* scene, const std::function<void()>& fixPose = {});
  static void Reorder(Node& node, int index);
  static std::vector<std::unique_ptr<Node>>* SiblingsOf(const Node& node);
  static void NotifyLayerChanged(Node& node);

  void DestroyLater(Node& node, float delay);
  void DestroyLater(Component& component) { doomedComponents.emplace_back(&component); }
  void Destroy(const std::vector<Node*>& roots);
  void Destroy(Component& component);
  void Unload(Scene& scene);
  void UnloadAllBut(const Scene* kept);

  void RunStarts();
  void RunFixedFrame() { Run(Component::kFixedFrame, &Component::OnFixedFrame); }
  void RunFrame() { Run(Component::kFrame, &Component::OnFrame); }
  void RunLateFrame() { Run(Component::kLateFrame, &Component::OnLateFrame); }
  void RunDestruction();
  void NotifyPaused(bool paused);
  /// Calls `OnQuit` and destroys every scene, the persistent one last.
  void Quit();

  std::vector<std::unique_ptr<Scene>> scenes;
  Scene persistent{"Persistent"};
  Ref<Scene> active;

 private:
  struct Doomed {
    Ref<Node> node;
    double time;
  };

  static Node& Attach(std::unique_ptr<Node> node, Node* parent, Scene* scene);
  static std::unique_ptr<Node> Detach(Node& node);
  static void NotifyChildrenChanged(Node* node);
  static void UpdateActive(Node& node, std::vector<Component*>& affected);
  void Enable(Component& component);
  void End(std::vector<Component*> components);
  void Run(Component::FrameCallback callback, void (Component::*method)());
  static std::vector<Component*> ActiveComponents();

  std::vector<Ref<Component>> pendingStarts;
  std::array<std::vector<Ref<Component>>, Component::kFrameCallbackCount> frameLists;
  std::vector<Doomed> doomedNodes;
  std::vector<Ref<Component>> doomedComponents;
};

}  // namespace engine
