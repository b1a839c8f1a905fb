/*
 * Finds a skin in the catalogue by type and id, loads the template at its preview path and hands
 * that to the shared `SkinPreview`.
 */
#include "flow/screens/skins/skin_preview_controller.h"

#include "engine/assets/assets.h"
#include "engine/inject/container.h"

namespace flow {

void SkinPreviewController::Inject(engine::Container& container) {
  skinsConfig = container.Resolve<gameplay::SkinsConfig>();
  skinPreview = container.Resolve<SkinPreview>();
}

void SkinPreviewController::SpawnPreview(gameplay::ESkinType type, std::string_view skinId) {
  const gameplay::SkinConfig* skin = skinsConfig->GetConfig(type, skinId);
  if (!skin) engine::LogWarning("The catalogue has no skin \"{}\" to preview", skinId);
  // Null is passed on rather than skipped, so an unknown skin clears the previous model.
  skinPreview->UpdatePreview(skin ? engine::Assets::Load<engine::Template>(skin->Info.previewPath).get() : nullptr);
}

}  // namespace flow
