/*
 * Indexes the content files by relative path, turns names into keys, and loads and caches assets.
 * Open must run first, since lookups go through its index and the catalogue read from it. Require
 * is the main path: a name becomes a key through the catalogue, the cache is asked, and Load reads
 * a file or asks the registered providers. JSON assets are built after their bases are merged in,
 * and a list of files in progress stops cycles.
 */
#include "engine/assets/internal/asset_store.h"

#include <SDL_rwops.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/assets/internal/project.h"
#include "engine/assets/internal/read_context.h"
#include "engine/core/global.h"

namespace engine {

namespace fs = std::filesystem;

void AssetStore::Open(const std::vector<fs::path>& roots) {
  files.clear();
  definitions.clear();
  for (const fs::path& root : roots) {
    std::error_code error;
    for (fs::recursive_directory_iterator entry(root, error), end; !error && entry != end; entry.increment(error)) {
      // A later root replaces a file of the same relative path from an earlier one.
      if (entry->is_regular_file(error)) files[entry->path().lexically_relative(root).generic_string()] = *entry;
    }
    if (error) LogError("The content in {} cannot be listed: {}", root.string(), error.message());
  }

  Guarded([&] {
    const std::optional<ContentFile> project = Read("project.json", "project");
    if (!project) throw ContentError("The content has no project.json");
    Assets::ReadJsonFile(*project, [](const Reader& in) { in.Read(Global<Project>()); });
  });
  ReadCatalogue();
}

void AssetStore::ReadCatalogue() {
  catalogue.clear();
  const auto add = [this](const Reader& entry) {
    auto location = entry.As<AssetLocation>();
    const std::vector<std::string> keys = Keys(location.kind);
    // The part from # on is cut off before the check, so "crate#lid" needs only a file with the
    // key crate. The binary search relies on Keys being sorted.
    if (!std::ranges::binary_search(keys, location.key.substr(0, location.key.find('#')))) {
      entry.Fail(fmt::format("there is no \"{}\" in {}", location.key, location.kind));
    }
    // Locate sees the entries added so far and finds nothing for an empty id, so entries without
    // an id do not clash.
    if (Assets::Locate(location.id)) entry.Fail(fmt::format("the id \"{}\" is taken", location.id));
    catalogue.push_back(std::move(location));
  };
  const auto addAll = [&](const Reader& in) {
    for (std::size_t i = 0; i < in.Count(); ++i) add(in.Item(i));
  };
  for (const std::string& key : Keys("catalogue")) {
    // Guarded per file: a bad entry ends its own file, but the entries before it and the other
    // files still count.
    Guarded([&] {
      if (const auto file = ReadFile("catalogue", key, {".json"})) Assets::ReadJsonFile(*file, addAll);
    });
  }
}

std::vector<std::string> AssetStore::Keys(std::string_view folder) const {
  const std::string prefix = std::string(folder) + "/";
  std::vector<std::string> keys;
  // The index is sorted by path, so the files of one folder are neighbours. The slash in the
  // prefix keeps out folders whose names merely begin alike.
  for (auto file = files.lower_bound(prefix); file != files.end() && file->first.starts_with(prefix); ++file) {
    // "models/props/crate.glb" with a prefix of 7 characters has its last dot at 18, which leaves
    // the 11 characters props/crate.
    keys.push_back(file->first.substr(prefix.size(), file->first.rfind('.') - prefix.size()));
  }
  // Cutting the extensions can change the order: a-b.json comes before a.json, but a comes before
  // a-b. Files that differ only in extension give one key.
  std::ranges::sort(keys);
  keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
  return keys;
}

std::optional<ContentFile> AssetStore::Read(const std::string& path, std::string_view key) const {
  // A path that is not indexed gives an empty result, but an indexed file that cannot be read
  // throws.
  const auto found = files.find(path);
  if (found == files.end()) return std::nullopt;
  std::size_t size = 0;
  const std::unique_ptr<void, decltype(&SDL_free)> bytes(SDL_LoadFile(found->second.c_str(), &size), &SDL_free);
  if (!bytes) throw PlacedError(fmt::format("{}: {}", path, SDL_GetError()));
  return ContentFile{std::string(key), path, std::string(static_cast<const char*>(bytes.get()), size)};
}

std::optional<ContentFile> AssetStore::ReadFile(std::string_view folder, std::string_view key,
                                                const std::vector<std::string>& extensions) const {
  for (const std::string& extension : extensions) {
    if (auto file = Read(fmt::format("{}/{}{}", folder, key, extension), key)) return file;
  }
  return std::nullopt;
}

const AssetStore::Kind& AssetStore::KindOf(const std::type_info& type) {
  const auto& kinds = Global<Registry>().assetKinds;
  const auto found = kinds.find(type);
  // Types without a kind of their own fall back to Config, which must therefore be registered.
  return found != kinds.end() ? *found : *kinds.find(typeid(Config));
}

std::string AssetStore::KeyFor(const AssetKind& kind, std::string_view name) const {
  const auto found = std::ranges::find_if(catalogue, [&](const AssetLocation& location) {
    // Without the check, an empty name would match entries that lack an id or address.
    return !name.empty() && location.kind == kind.folder && (location.id == name || location.address == name);
  });
  return found != catalogue.end() ? found->key : std::string(name);
}

bool AssetStore::Exists(const std::type_info& type, std::string_view name) {
  const AssetKind& kind = KindOf(type).second;
  const std::string key = KeyFor(kind, name);
  const auto hasFile = [&](const std::string& extension) {
    return files.contains(kind.folder + "/" + key + extension);
  };
  // A matching file is enough and is not opened. Otherwise loading is tried, so that assets from
  // providers count, and a success stays in the cache.
  if (std::ranges::any_of(kind.extensions, hasFile)) return true;
  try {
    return Require(type, IsA<Asset>, key) != nullptr;
  } catch (const ContentError&) {
    return false;
  }
}

std::shared_ptr<Asset> AssetStore::Require(const std::type_info& type, ObjectFilter filter, std::string_view name) {
  const auto& [kindType, kind] = KindOf(type);
  // The cache is keyed by kind, not by the requested type, so two config classes asked for under
  // one key reach the same object, and the filter decides whether it fits.
  const std::pair<std::type_index, std::string> id(kindType, KeyFor(kind, name));
  auto found = loaded.find(id);
  if (found == loaded.end()) {
    std::shared_ptr<Asset> asset = Load(type, id.second);
    if (asset->assetKey.empty()) asset->assetKey = id.second;
    found = loaded.emplace(id, std::move(asset)).first;
  }
  if (filter(*found->second)) return found->second;
  throw ContentError(fmt::format("\"{}\" is a {}, not a {}", name, found->second->ClassName(), ClassName(type)));
}

std::shared_ptr<Asset> AssetStore::Load(const std::type_info& type, const std::string& key) {
  const AssetKind& kind = KindOf(type).second;
  std::shared_ptr<Asset> asset;
  if (const std::optional<ContentFile> file = ReadFile(kind.folder, key, kind.extensions)) {
    const auto load = [&] {
      asset = kind.load ? kind.load(*file) : Build(type, ParseJson(file->bytes, Dialect::Content), key);
      if (!asset) throw ContentError("cannot be loaded");
    };
    // Only JSON can name further files. A model may well be loaded as one kind of asset for the sake of another.
    file->path.ends_with(".json") ? WithoutCycles(file->path, load) : InFile(file->path, load);
  }
  const auto [first, last] = Global<Registry>().assetProviders.equal_range(type);
  // Providers are asked in turn only while there is no asset, so a file takes precedence over
  // them.
  for (auto provider = first; !asset && provider != last; ++provider) asset = provider->second(key);
  if (!asset) throw ContentError(fmt::format("there is no {} \"{}\"", ClassName(type), key));
  return asset;
}

void AssetStore::WithoutCycles(const std::string& path, const std::function<void()>& work) {
  if (const auto first = std::ranges::find(inProgress, path); first != inProgress.end()) {
    std::string chain;
    // The chain starts at the repeated file: if a needs b and b needs a, it reads a -> b -> a.
    for (auto step = first; step != inProgress.end(); ++step) chain += *step + " -> ";
    throw ContentError("it needs itself: " + chain + path);
  }
  inProgress.push_back(path);
  try {
    InFile(path, work);
  } catch (...) {
    // Popped on failure too, or a later load of the same file would look like a cycle.
    inProgress.pop_back();
    throw;
  }
  inProgress.pop_back();
}

Json AssetStore::Extended(const AssetKind& kind, Json json) {
  if (!json.contains("$extends")) return json;
  const std::string key = json["$extends"].is_string() ? json["$extends"].get<std::string>() : "";
  const std::optional<ContentFile> file = ReadFile(kind.folder, key, {".json"});
  if (!file) throw ContentError(fmt::format("$extends: there is no {} in {}", json["$extends"].dump(), kind.folder));

  Json base;
  WithoutCycles(file->path, [&] {
    base = Extended(kind, ParseJson(file->bytes, Dialect::Content));
    if (!base.is_object()) throw ContentError("expected an object");
  });
  json.erase("$extends");
  // The base has been extended in turn by now. Members that only the base has stay, and the file's
  // own are merged over the rest.
  for (const auto& [member, value] : json.items()) MergeJson(base[member], value);
  return base;
}

std::shared_ptr<Asset> AssetStore::Build(const std::type_info& type, const Json& json, std::string key) {
  const Json whole = Extended(KindOf(type).second, json);
  ReadContext context;
  const Reader in(whole, context, "");
  std::shared_ptr<Asset> asset = detail::Downcast<Asset>(in.MakeObject(type, IsA<Asset>));
  asset->assetKey = std::move(key);
  in.ReadObject(*asset);
  return asset;
}

std::shared_ptr<Asset> AssetStore::ReadInPlace(const std::type_info& type, ObjectFilter filter, const Json& json) {
  const auto& [kindType, kind] = KindOf(type);
  if (kind.load || !json.is_object()) throw ContentError(fmt::format("expected the key of a {}", ClassName(type)));

  // The JSON text serves as the key, so equal text of one kind shares one asset.
  const std::pair<std::type_index, std::string> id(kindType, json.dump());
  const auto found = loaded.find(id);
  const std::shared_ptr<Asset> asset = found != loaded.end() ? found->second : Build(type, json);
  if (!filter(*asset)) throw ContentError(fmt::format("a {} is not a {}", asset->ClassName(), ClassName(type)));
  // Configs are not cached here, because their shared kind does not tell which class the same text
  // was read as.
  if (kindType != typeid(Config)) loaded.emplace(id, asset);
  return asset;
}

// A use count of 1 means that only the cache still holds the asset.
void AssetStore::ReleaseUnused() {
  // An asset that goes may have been the last holder of others.
  while (std::erase_if(loaded, [](const auto& entry) { return entry.second.use_count() == 1; }) > 0) {
  }
}

void AssetStore::Clear() {
  pending.clear();
  definitions.clear();
  loaded.clear();
}

void AssetStore::RunPending() {
  // The list is taken out before it runs, so work that changes it does not disturb the loop, and
  // one failure does not stop the rest.
  for (const auto& work : std::exchange(due, {})) Guarded(work);
}

}  // namespace engine
