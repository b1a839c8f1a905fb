#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/future.h"
#include "engine/scene/node.h"

namespace engine {

/// A loaded scene file: the owner of its nodes.
class Scene final : public Object {
 public:
  explicit Scene(std::string name) : name(std::move(name)) {}

  /// The name it was asked for by.
  const std::string& Name() const { return name; }
  std::vector<Node*> Roots() const;
  /// The container of its `SceneContext`, else the project's.
  Container& GetContainer() const;

  /// Follows a path as `Node::Find` does; the first name may be a top node's.
  Node* Find(std::string_view path) const;

  template <class T>
  std::vector<T*> GetAll(Inactive inactive = Inactive::Skip) const {
    std::vector<T*> found;
    for (const auto& root : roots) {
      if (inactive == Inactive::Skip && !root->IsActiveSelf()) continue;
      for (T* match : root->GetAllInChildren<T>(inactive)) found.push_back(match);
    }
    return found;
  }

 private:
  friend class World;
  std::string name;
  std::vector<std::unique_ptr<Node>> roots;
};

enum class LoadSceneMode { Single, Additive };

/// Binds into the container of a loading scene, before that scene's own installers do.
using ExtraBindings = std::function<void(Container&, Scene&)>;

/// A scene load or unload under way. They are carried out in the order they were asked for, on later frames.
struct SceneOperation {
  /// Where the progress of a load stays while its activation is held back.
  static constexpr float kReady = 0.9f;

  bool IsDone() const { return done.IsDone(); }

  /// Completes after the `Scenes::Loaded` notice: with false, and an error logged, if the scene could not be loaded.
  Future<bool> done;
  float progress = 0;
  /// Clear it to hold a load back at `kReady`. Later operations wait behind it.
  bool allowActivation = true;
  /// The scene, once it has been loaded.
  Ref<Scene> scene;
};

/// The loaded scenes. A scene is named by its key under content/scenes, or by the key's last part.
class Scenes {
 public:
  static bool Exists(std::string_view name);

  /// A single load unloads every other scene first, and makes the new one active.
  static std::shared_ptr<SceneOperation> LoadAsync(std::string name, LoadSceneMode mode, ExtraBindings extra = {});
  /// Loads inside the call; null, with an error logged, on failure.
  static Scene* Load(std::string name, LoadSceneMode mode, const ExtraBindings& extra = {});

  /// Completes with false when that scene is no longer loaded by its turn.
  static std::shared_ptr<SceneOperation> UnloadAsync(Scene* scene);
  static std::shared_ptr<SceneOperation> UnloadAsync(std::string_view name) { return UnloadAsync(Find(name)); }

  /// In the order they were loaded, without the persistent one.
  static std::vector<Scene*> All();
  static Scene* Find(std::string_view name);
  /// Where nodes kept across scenes live.
  static Scene& Persistent();

  /// Where new nodes without a parent go. The persistent scene while no other is loaded.
  static Scene& Active();
  static void SetActive(Scene& scene);

  /// Raised when a scene's components have woken, before they start.
  static Event<Scene&, LoadSceneMode>& Loaded();

  /// Searches every scene, the persistent one last. Too slow for every frame.
  template <class T>
  static std::vector<T*> GetAll(Inactive inactive = Inactive::Skip) {
    std::vector<Scene*> scenes = All();
    scenes.push_back(&Persistent());
    std::vector<T*> found;
    for (const Scene* scene : scenes) {
      for (T* match : scene->GetAll<T>(inactive)) found.push_back(match);
    }
    return found;
  }

  template <class T>
  static T* Get(Inactive inactive = Inactive::Skip) {
    const std::vector<T*> found = GetAll<T>(inactive);
    return found.empty() ? nullptr : found.front();
  }
};

}  // namespace engine
