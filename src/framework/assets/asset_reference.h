#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/assets/assets.h"

namespace framework {

/// A field that names an asset without loading it. In content: a catalogue id, an address or a key; the loader
/// refuses one that names nothing. Once loaded, the asset stays until `ReleaseAsset`.
template <class T>
class AssetReference {
 public:
  using Loading = engine::Future<std::shared_ptr<T>>;

  AssetReference() = default;
  explicit AssetReference(std::string key) : key(std::move(key)) {}

  const std::string& Key() const { return key; }
  bool IsValid() const { return !key.empty(); }

  /// The load that the reference holds, which the first call starts.
  Loading LoadAssetAsync() {
    if (!loading) loading = engine::Assets::LoadAsync<T>(key);
    return *loading;
  }
  void ReleaseAsset() { loading.reset(); }

 private:
  std::string key;
  std::optional<Loading> loading;
};

namespace AssetRefLoadExtension {

/// Hands the handler the asset, or null if it cannot be loaded: inside this call when the load is already over.
template <class T, class Owner, class F>
void TryLoadOrCallback(AssetReference<T>& reference, Owner* owner, F handler) {
  reference.LoadAssetAsync().Then(owner, std::move(handler));
}

}  // namespace AssetRefLoadExtension
}  // namespace framework

template <class T>
struct engine::Codec<framework::AssetReference<T>> : PlainCopy<framework::AssetReference<T>> {
  static void Read(const Reader& in, framework::AssetReference<T>& value) {
    value = framework::AssetReference<T>(in.IsNull() ? "" : in.Text());
    if (value.IsValid() && !Assets::Exists<T>(value.Key())) in.Fail("there is no asset '" + value.Key() + "'");
  }
  static void Write(Writer& out, const framework::AssetReference<T>& value) { out.Text(value.Key()); }
};
