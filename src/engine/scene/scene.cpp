/*
 * Finds scene files, loads and unloads scenes, and runs the queue of asynchronous requests. `Load`
 * reads a file into a holder node, moves its children into a new scene, injects them, wakes them
 * and then raises `Loaded`. The asynchronous forms queue the same work for `SceneQueue::Run`,
 * which takes one operation after another.
 */
#include "engine/scene/scene.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/assets/internal/node_loader.h"
#include "engine/core/global.h"
#include "engine/core/internal/globals.h"
#include "engine/inject/context.h"
#include "engine/scene/internal/node_search.h"
#include "engine/scene/internal/scene_queue.h"
#include "engine/scene/internal/world.h"
#include "engine/scene/read_scene.h"

namespace engine {
namespace {

std::optional<std::string> SceneKey(std::string_view name) {
  const std::vector<std::string> keys = Assets::Keys("scenes");
  const std::string ending = "/" + std::string(name);
  auto found = std::ranges::find(keys, name);
  // An exact key wins over a last part. With the slash in front, "cave" matches "levels/cave" but
  // not "levels/icecave"; among several matches the first key is taken.
  if (found == keys.end()) found = std::ranges::find_if(keys, [&](const auto& key) { return key.ends_with(ending); });
  return found == keys.end() ? std::nullopt : std::optional(*found);
}

SceneContext* ContextOf(const Scene& scene) {
  for (const Node* root : scene.Roots()) {
    if (auto* context = root->GetInChildren<SceneContext>(Inactive::Include)) return context;
  }
  return nullptr;
}

void InjectScene(Scene& scene, const ExtraBindings& extra) {
  // The context takes over the whole injection, extra bindings included. Without one there is
  // nothing to bind them into, so `Load` adds a context when it is given some.
  if (SceneContext* context = ContextOf(scene)) return context->InstallScene(extra);
  for (Node* root : scene.Roots()) scene.GetContainer().InjectTree(*root);
}

}  // namespace

std::unique_ptr<Node> ReadScene(const std::string& name) {
  const std::optional<std::string> key = SceneKey(name);
  const auto file = key ? Assets::ReadFile("scenes", *key, {".json"}) : std::nullopt;
  if (!file) throw ContentError(fmt::format("There is no scene \"{}\"", name));
  std::unique_ptr<Node> holder = LoadNodes(*file);
  // Only the holder's children move into the scene, so components on the holder itself would be
  // lost.
  if (!holder->Components().empty()) throw ContentError(file->path + ": only a scene's children can have components");
  return holder;
}

std::vector<Node*> Scene::Roots() const {
  std::vector<Node*> list(roots.size());
  std::ranges::transform(roots, list.begin(), &std::unique_ptr<Node>::get);
  return list;
}

Container& Scene::GetContainer() const {
  const SceneContext* context = ContextOf(*this);
  // Until the context is installed, callers get the project's container.
  return context && context->IsInstalled() ? context->GetContainer() : ProjectContext::Instance().GetContainer();
}

Node* Scene::Find(std::string_view path) const { return FollowPath(Roots(), path); }

std::shared_ptr<SceneOperation> SceneQueue::Add(std::function<bool(SceneOperation&)> work) {
  waiting.push_back({std::make_shared<SceneOperation>(), std::move(work)});
  return waiting.back().operation;
}

void SceneQueue::Run() {
  for (; due > 0; --due) {
    waiting.front().operation->progress = SceneOperation::kReady;
    // Returning without lowering `due` leaves the operation at the front, so the next run tries it
    // again.
    if (!waiting.front().operation->allowActivation) return;
    // It leaves the queue before its work runs, since that work may add operations of its own.
    const Waiting next = std::move(waiting.front());
    waiting.pop_front();

    const bool succeeded = next.work(*next.operation);
    // No callback is running, so what was unloaded can go now. Its services must not hear of the rest of the frame.
    Global<Graveyard>().Clear();
    next.operation->progress = 1;
    // Progress is already 1 here, so whoever is resumed sees a finished operation.
    next.operation->done.Complete(succeeded);
  }
}

bool Scenes::Exists(std::string_view name) { return SceneKey(name).has_value(); }

Scene* Scenes::Load(std::string name, LoadSceneMode mode, const ExtraBindings& extra) {
  World& world = Global<World>();
  std::unique_ptr<Node> holder;
  // Reading comes before any unloading, so a missing or broken file leaves the loaded scenes as
  // they were.
  if (!Guarded([&] { holder = ReadScene(name); })) return nullptr;
  if (extra && !holder->GetInChildren<SceneContext>(Inactive::Include)) {
    World::AddComponent(World::AddChild(*holder, World::MakeNode("SceneContext")), std::make_unique<SceneContext>());
  }

  if (mode == LoadSceneMode::Single) world.UnloadAllBut(nullptr);
  // Held as a `Ref` because injection and waking run code that may unload this very scene; it is
  // tested again after each.
  const Ref<Scene> scene = &world.AddScene(std::move(name), std::move(holder));
  if (!Guarded([&] { InjectScene(*scene, extra); })) {
    // In a single load the earlier scenes are gone by now, so a failed injection does not bring
    // them back.
    if (scene) world.Unload(*scene);
    return nullptr;
  }
  // Set before waking, so that nodes created without a parent in `OnWake` land in the new scene.
  if (mode == LoadSceneMode::Single) world.active = scene;
  world.Wake(scene->Roots());
  if (scene) Loaded().Raise(*scene, mode);
  return scene;
}

std::shared_ptr<SceneOperation> Scenes::LoadAsync(std::string name, LoadSceneMode mode, ExtraBindings extra) {
  return Global<SceneQueue>().Add([name = std::move(name), mode, extra = std::move(extra)](SceneOperation& operation) {
    operation.scene = Load(name, mode, extra);
    return operation.scene != nullptr;
  });
}

std::shared_ptr<SceneOperation> Scenes::UnloadAsync(Scene* scene) {
  return Global<SceneQueue>().Add([target = Ref<Scene>(scene)](SceneOperation&) {
    // The scene may have been unloaded while the request waited, which the `Ref` shows. The
    // persistent scene is refused.
    if (!target || target == &Persistent()) return false;
    Global<World>().Unload(*target);
    return true;
  });
}

std::vector<Scene*> Scenes::All() {
  const auto& scenes = Global<World>().scenes;
  std::vector<Scene*> list(scenes.size());
  std::ranges::transform(scenes, list.begin(), &std::unique_ptr<Scene>::get);
  return list;
}

Scene* Scenes::Find(std::string_view name) {
  const auto& scenes = Global<World>().scenes;
  const auto found = std::ranges::find(scenes, name, &Scene::Name);
  return found == scenes.end() ? nullptr : found->get();
}

Scene& Scenes::Persistent() { return Global<World>().persistent; }

Scene& Scenes::Active() {
  World& world = Global<World>();
  if (world.active) return *world.active;
  // Without an active scene, the one loaded longest stands in.
  return world.scenes.empty() ? world.persistent : *world.scenes.front();
}

void Scenes::SetActive(Scene& scene) { Global<World>().active = &scene; }

Event<Scene&, LoadSceneMode>& Scenes::Loaded() { return Global<SceneQueue>().loaded; }

}  // namespace engine
