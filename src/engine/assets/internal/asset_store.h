#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/assets.h"

namespace engine {

/// The state behind `Assets`: the index of content files, the catalogue, and what has been loaded.
class AssetStore {
 public:
  /// Indexes the files below the roots, and reads the project file and the catalogue. Problems are logged.
  void Open(const std::vector<std::filesystem::path>& roots);

  std::shared_ptr<Asset> Require(const std::type_info& type, ObjectFilter filter, std::string_view name);
  /// An asset written in place of its key. Equal ones are one asset, unless they are configs, which may hold state.
  std::shared_ptr<Asset> ReadInPlace(const std::type_info& type, ObjectFilter filter, const Json& json);
  bool Exists(const std::type_info& type, std::string_view name);
  void ReleaseUnused();
  void Clear();

  std::vector<std::string> Keys(std::string_view folder) const;
  std::optional<ContentFile> ReadFile(std::string_view folder, std::string_view key,
                                      const std::vector<std::string>& extensions) const;

  /// Runs `work`, refusing to do so for a file that is already being worked on further out.
  void WithoutCycles(const std::string& path, const std::function<void()>& work);

  void BeginFrame() { due.swap(pending); }
  /// Does the work that was pending when the frame began.
  void RunPending();

  std::vector<AssetLocation> catalogue;
  std::vector<std::function<void()>> pending;
  /// Templates with all that they inherit filled in, by key.
  std::map<std::string, std::shared_ptr<const Json>, std::less<>> definitions;

 private:
  using Kind = std::pair<const std::type_index, AssetKind>;

  static const Kind& KindOf(const std::type_info& type);
  std::string KeyFor(const AssetKind& kind, std::string_view name) const;
  std::shared_ptr<Asset> Load(const std::type_info& type, const std::string& key);
  std::shared_ptr<Asset> Build(const std::type_info& type, const Json& json, std::string key = {});
  Json Extended(const AssetKind& kind, Json json);
  std::optional<ContentFile> Read(const std::string& path, std::string_view key) const;
  void ReadCatalogue();

  /// From a path such as "templates/crate.json" to where the file is.
  std::map<std::string, std::filesystem::path, std::less<>> files;
  std::map<std::pair<std::type_index, std::string>, std::shared_ptr<Asset>> loaded;
  std::vector<std::string> inProgress;
  std::vector<std::function<void()>> due;
};

}  // namespace engine
