#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/assets/codecs.h"
#include "engine/assets/registry.h"
#include "engine/core/future.h"

namespace engine {

/// An entry of the catalogue (content/catalogue/*.json), which gives an asset further names.
struct AssetLocation {
  void Describe(Fields& fields);

  std::string kind = "templates";  ///< The folder of its kind.
  std::string key;
  std::string id;
  std::string address;
  std::vector<std::string> labels;
};

/// Loads assets by name, and keeps them until `ReleaseUnused`. A name is an id or an address from the catalogue, or
/// else a key: the file's path below its kind's folder, without the extension. Names are only ever looked up in the
/// index of content, so none can lead outside it.
class Assets {
 public:
  /// Loads inside the call. Throws `ContentError`: for loaders, whose own caller reports it.
  template <class T>
  static std::shared_ptr<T> Require(std::string_view name) {
    return std::dynamic_pointer_cast<T>(Require(typeid(T), IsA<T>, name));
  }

  /// Loads inside the call. Null, with an error logged, if there is no such asset or it is broken.
  template <class T>
  static std::shared_ptr<T> Load(std::string_view name) {
    std::shared_ptr<T> asset;
    Guarded([&] { asset = Require<T>(name); });
    return asset;
  }

  /// Like `Load`, but an asset that does not exist is no error.
  template <class T>
  static std::shared_ptr<T> Find(std::string_view name) {
    return Exists<T>(name) ? Load<T>(name) : nullptr;
  }

  template <class T>
  static bool Exists(std::string_view name) {
    return Exists(typeid(T), name);
  }

  /// `Load` on the next frame.
  template <class T>
  static Future<std::shared_ptr<T>> LoadAsync(std::string name) {
    Future<std::shared_ptr<T>> result;
    NextFrame([result, name = std::move(name)] { result.Complete(Load<T>(name)); });
    return result;
  }

  /// The catalogue's entry with that id or address.
  static std::optional<AssetLocation> Locate(std::string_view name);
  /// The catalogue's entries with that label, on the next frame.
  static Future<std::vector<AssetLocation>> LocateLabel(std::string label);

  /// Forgets every asset that nothing else holds. Releasing an asset is dropping the pointer to it.
  static void ReleaseUnused();

  /// The keys of all files below a folder of content, sorted.
  static std::vector<std::string> Keys(std::string_view folder);
  /// The file with that key and one of those extensions, if there is one.
  static std::optional<ContentFile> ReadFile(std::string_view folder, std::string_view key,
                                             const std::vector<std::string>& extensions);
  /// Reads a JSON file as content, with messages that name it.
  static void ReadJsonFile(const ContentFile& file, const std::function<void(const Reader&)>& read);

  /// The untyped form. A type without a kind of its own counts as a `Config`.
  static std::shared_ptr<Asset> Require(const std::type_info& type, ObjectFilter filter, std::string_view name);

 private:
  static bool Exists(const std::type_info& type, std::string_view name);
  static void NextFrame(std::function<void()> work);
};

}  // namespace engine
