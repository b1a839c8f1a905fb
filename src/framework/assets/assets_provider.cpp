/*
 * Loads assets whose type is known only from the kind of their location, and preloads all those
 * under one label. Each typed load is passed on as a load of a plain asset, so that different
 * types fit in one list.
 */
#include "framework/assets/assets_provider.h"

#include "engine/audio/audio_clip.h"
#include "engine/platform/localization.h"
#include "engine/scene/template.h"
#include "engine/ui/sprite.h"

namespace framework {

template <class T>
AssetsProvider::Loading<engine::Asset> AssetsProvider::LoadUntyped(const engine::AssetLocation& location) {
  Loading<engine::Asset> untyped;
  LoadAsset<T>(location).Then(this, [untyped](const std::shared_ptr<T>& asset) { untyped.Complete(asset); });
  return untyped;
}

std::optional<AssetsProvider::Loading<engine::Asset>> AssetsProvider::LoadAsset(const engine::AssetLocation& location) {
  if (location.kind == "templates") return LoadUntyped<engine::Template>(location);
  if (location.kind == "sounds") return LoadUntyped<engine::AudioClip>(location);
  if (location.kind == "textures") return LoadUntyped<engine::Sprite>(location);
  if (location.kind == "terms") return LoadUntyped<engine::TermFile>(location);
  return std::nullopt;
}

void AssetsProvider::PreloadAssets() { Start(Preload()); }

engine::Task AssetsProvider::Preload() {
  std::vector<Loading<engine::Asset>> loads;
  for (const engine::AssetLocation& location : co_await engine::Assets::LocateLabel(kPreloadLabel)) {
    // A location of an unknown kind is left out and does not hold up the event.
    if (auto load = LoadAsset(location)) loads.push_back(*load);
  }
  // All loads are already running, so waits of 1, 3 and 2 seconds take about 3, not 6.
  for (const auto& load : loads) co_await load;
  PreloadCompleted.Raise();
}

}  // namespace framework
