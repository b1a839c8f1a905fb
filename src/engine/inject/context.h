#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/inject/container.h"

namespace engine {

/// Binds services into a container. Installers are not injected; they may resolve what is already bound.
class IInstaller {
 public:
  virtual ~IInstaller() = default;
  virtual void InstallBindings(Container& container) = 0;
};

/// An installer that sits on a node.
class Installer : public Component, public IInstaller {};
/// An installer that is a config asset.
class AssetInstaller : public Config, public IInstaller {};

/// The component that owns a container, fills it from its installers and drives its life cycle.
class Context : public Component {
 public:
  void Describe(Fields& fields) override;
  int WakeOrder() const override { return kEngineOrder * 100; }

  bool IsInstalled() const { return container != nullptr; }
  Container& GetContainer() const;

  // They install in this order.
  std::vector<std::shared_ptr<IInstaller>> plainInstallers;
  std::vector<std::shared_ptr<AssetInstaller>> assetInstallers;
  /// In content "*" lists all on the context's node and below it.
  std::vector<Ref<Installer>> installers;
  /// Each is instantiated under the context's node.
  std::vector<TemplateOf<Installer>> templateInstallers;

 protected:
  /// Makes the container, installs, and injects the trees of `roots`.
  void Install(Container* parent, const std::vector<Node*>& roots, const ExtraBindings& extra = {});

  void OnStart() override;
  void OnDestroy() override;

 private:
  std::unique_ptr<Container> container;
};

/// The context that lasts as long as the engine, made from the template that the project file names (or empty).
class ProjectContext final : public Context {
 public:
  /// Builds the context on first use, which `Engine::Boot` is.
  static ProjectContext& Instance();
  /// Raised just before the installers run, so that start-up hooks can add their own.
  static Event<ProjectContext&>& PreInstall();
  /// A handler's owner for hooks, which have no object of their own. It lasts as long as the engine.
  static Object* HookOwner();
};

/// Gives a scene a container, from which all its components are injected before they wake.
class SceneContext final : public Context {
 public:
  void Describe(Fields& fields) override;
  void InstallScene(const ExtraBindings& extra);

 private:
  /// The scene whose container is this one's parent, which is loaded first if need be. Empty for the project's.
  std::string parentScene;
};

/// Gives the tree below a node a container of its own, a child of the one that injects the node.
class NodeContext final : public Context {
 public:
  void Inject(Container& parent) override;
};

}  // namespace engine
