#include "art/art_types.h"

#include "engine/assets/registry.h"

namespace art {

void RegisterArtTypes(engine::Registry&) {}

}  // namespace art
