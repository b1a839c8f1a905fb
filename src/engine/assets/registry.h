#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/reader.h"

namespace engine {

/// One file of content, as a loader gets it.
struct ContentFile {
  std::string key;   ///< "enemies/melee"
  std::string path;  ///< "templates/enemies/melee.json"
  std::string bytes;
};

/// How one class of asset is found and loaded. A loader throws to refuse a file; the file's name is added for it.
struct AssetKind {
  /// The folder of content that its keys are relative to, such as "textures".
  std::string folder;
  std::vector<std::string> extensions = {".json"};
  /// Without it the file is JSON that fills the `Describe` of a new asset. Such a file may name its class in
  /// "$type" and another file to start from in "$extends", and such an asset may be written in place of its key.
  std::function<std::shared_ptr<Asset>(const ContentFile&)> load = {};
  /// Set by `Registry::AddAssetKind`.
  const std::type_info* type = nullptr;
};

/// Gives assets that have no file of their own, such as built-in ones or the parts of a model ("figure#Run").
/// Returns null for a key that is not its own.
using AssetProvider = std::function<std::shared_ptr<Asset>(std::string_view key)>;

/// Gives the node definition that a key stands for, as "template" does. Throws `ContentError` for an unknown key.
using NodeSource = std::function<Json(std::string_view key)>;

/// Everything that content can name, and the start-up hooks. Each layer fills it from one function; the running
/// engine's is `Global<Registry>()`.
class Registry {
 public:
  using Factory = std::unique_ptr<Object> (*)();
  struct StoredType {
    std::type_index declared;
    std::type_index actual;
    std::string name;
    Factory make;
  };

  /// Lets content make components, configs and other objects by the names of their classes.
  template <class... Classes>
  void Add() {
    (AddClass(typeid(Classes), Make<Classes>), ...);
  }
  /// The same under another name, for a class whose own is taken by one in another namespace.
  template <class T>
  void AddAs(std::string name) {
    AddClass(typeid(T), Make<T>, std::move(name));
  }

  /// Lets a member of a stored record that is declared as `Declared` hold an `Actual`, written with this "$type".
  template <class Declared, class Actual>
  void AddStored(std::string storedName) {
    storedTypes.push_back({typeid(Declared), typeid(Actual), std::move(storedName), Make<Actual>});
  }

  /// Configs need no kind of their own. Without `load`, `T` must be added as a class too.
  template <class T>
  void AddAssetKind(AssetKind kind) {
    kind.type = &typeid(T);
    assetKinds.emplace(typeid(T), std::move(kind));
  }
  template <class T>
  void AddAssetProvider(AssetProvider provider) {
    assetProviders.emplace(typeid(T), std::move(provider));
  }
  /// Lets a node definition say {"<member>": "<key>"}.
  void AddNodeSource(std::string member, NodeSource source) { nodeSources[std::move(member)] = std::move(source); }

  /// Null for a class that was not added.
  std::unique_ptr<Object> Create(std::string_view className) const;
  std::unique_ptr<Object> Create(const std::type_info& type) const;

  /// Run in order by `Engine::Boot`: before the project container is built, and after the first scene has woken.
  std::vector<std::function<void()>> beforeFirstScene;
  std::vector<std::function<void()>> afterFirstScene;

  std::vector<StoredType> storedTypes;
  std::map<std::type_index, AssetKind> assetKinds;
  std::multimap<std::type_index, AssetProvider> assetProviders;
  std::map<std::string, NodeSource, std::less<>> nodeSources;

 private:
  template <class T>
  static std::unique_ptr<Object> Make() {
    return std::make_unique<T>();
  }
  void AddClass(const std::type_info& type, Factory make, std::string name = {});

  std::map<std::string, Factory, std::less<>> byName;
  std::map<std::type_index, Factory> byType;
};

}  // namespace engine
