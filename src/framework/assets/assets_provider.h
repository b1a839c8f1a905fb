#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/assets/assets.h"
#include "engine/core/event.h"
#include "engine/core/task.h"

namespace framework {

/// The framework's way into the asset catalogue. Loads finish on a later frame; most give null and an error line if
/// they fail. What it has loaded stays loaded for as long as it lives.
class AssetsProvider final : public engine::Object {
 public:
  static constexpr const char* kPreloadLabel = "Preload";

  template <class T>
  using Loading = engine::Future<std::shared_ptr<T>>;

  template <class T>
  Loading<T> LoadByGuid(std::string assetGuid) {
    return LoadByName<T>(std::move(assetGuid));
  }
  template <class T>
  Loading<T> LoadByName(std::string assetName) {
    Loading<T> loading = engine::Assets::LoadAsync<T>(std::move(assetName));
    loading.Then(this, [this](const std::shared_ptr<T>& asset) { loaded.insert(asset); });
    return loading;
  }
  /// Like `LoadByName`, but a load that fails fails the task, with the reason, and is left to the awaiter to report.
  template <class T>
  engine::TaskOf<std::shared_ptr<T>> RequireByName(std::string assetName) {
    co_await engine::NextFrame();
    std::shared_ptr<T> asset = engine::Assets::Require<T>(assetName);
    loaded.insert(asset);
    co_return asset;
  }
  template <class T>
  Loading<T> LoadAsset(const engine::AssetLocation& location) {
    return LoadByName<T>(location.key);
  }
  /// Loads a template, a sound, a picture or a text; for a location of any other kind it gives nothing.
  std::optional<Loading<engine::Asset>> LoadAsset(const engine::AssetLocation& location);

  /// Loads everything labelled "Preload", all at once, and then raises `PreloadCompleted`, even if some loads failed.
  void PreloadAssets();

  engine::Event<> PreloadCompleted;

 private:
  engine::Task Preload();
  template <class T>
  Loading<engine::Asset> LoadUntyped(const engine::AssetLocation& location);

  std::set<std::shared_ptr<engine::Asset>> loaded;
};

}  // namespace framework
