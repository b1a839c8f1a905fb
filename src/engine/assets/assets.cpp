/*
 * Passes requests on to the global AssetStore and searches its catalogue. What is promised for the
 * next frame is queued in the store's pending list.
 */
#include "engine/assets/assets.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/assets/internal/asset_store.h"
#include "engine/assets/internal/read_context.h"
#include "engine/core/global.h"

namespace engine {

void AssetLocation::Describe(Fields& fields) {
  fields("kind", kind);
  fields("key", key);
  fields("id", id);
  fields("address", address);
  fields("labels", labels);
}

std::optional<AssetLocation> Assets::Locate(std::string_view name) {
  for (const AssetLocation& location : Global<AssetStore>().catalogue) {
    // The first match in catalogue order wins, and the caller gets a copy.
    if (!name.empty() && (location.id == name || location.address == name)) return location;
  }
  return std::nullopt;
}

Future<std::vector<AssetLocation>> Assets::LocateLabel(std::string label) {
  // The filtering works on a copy made inside the call, so later changes to the catalogue do not
  // show in the result. An unknown label gives an empty list, not an error.
  std::vector<AssetLocation> found = Global<AssetStore>().catalogue;
  std::erase_if(found, [&](const AssetLocation& location) { return std::ranges::count(location.labels, label) == 0; });
  Future<std::vector<AssetLocation>> result;
  NextFrame([result, found = std::move(found)] { result.Complete(found); });
  return result;
}

void Assets::ReleaseUnused() { Global<AssetStore>().ReleaseUnused(); }

std::vector<std::string> Assets::Keys(std::string_view folder) { return Global<AssetStore>().Keys(folder); }

std::optional<ContentFile> Assets::ReadFile(std::string_view folder, std::string_view key,
                                            const std::vector<std::string>& extensions) {
  return Global<AssetStore>().ReadFile(folder, key, extensions);
}

void Assets::ReadJsonFile(const ContentFile& file, const std::function<void(const Reader&)>& read) {
  // Parsing and reading both run inside InFile, so that errors from either can name the file. The
  // Reader works on locals and must not be kept after the call.
  InFile(file.path, [&] {
    const Json json = ParseJson(file.bytes, Dialect::Content);
    ReadContext context;
    read(Reader(json, context, ""));
  });
}

std::shared_ptr<Asset> Assets::Require(const std::type_info& type, ObjectFilter filter, std::string_view name) {
  return Global<AssetStore>().Require(type, filter, name);
}

bool Assets::Exists(const std::type_info& type, std::string_view name) {
  return Global<AssetStore>().Exists(type, name);
}

void Assets::NextFrame(std::function<void()> work) { Global<AssetStore>().pending.push_back(std::move(work)); }

}  // namespace engine
