/*
 * Registers the sound component and, for the asset kinds "terms" and "sounds", the file endings
 * and the function that turns a file into an asset. A term file is read straight into the map,
 * with no enclosing field.
 */
#include "engine/platform/platform_types.h"

#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/platform/localization.h"

namespace engine {
namespace {

std::shared_ptr<Asset> LoadTerms(const ContentFile& file) {
  auto loaded = std::make_shared<TermFile>();
  Assets::ReadJsonFile(file, [&](const Reader& in) { in.Read(loaded->terms); });
  return loaded;
}

std::shared_ptr<Asset> LoadSound(const ContentFile& file) { return AudioClip::Decode(file.bytes); }

}  // namespace

void RegisterPlatformTypes(Registry& registry) {
  registry.Add<AudioSource>();
  registry.AddAssetKind<AudioClip>({"sounds", {".ogg", ".wav"}, LoadSound});
  registry.AddAssetKind<TermFile>({"terms", {".json"}, LoadTerms});
}

}  // namespace engine
