#pragma once

#include "flow/screens/skins/skin_preview.h"
#include "gameplay/skins/skins_config.h"

namespace flow {

/// Puts skins into the game scene's one `SkinPreview`, for the shop and the two reward panels.
class SkinPreviewController final : public engine::Object {
 public:
  void Inject(engine::Container& container) override;

  const std::shared_ptr<engine::RenderTexture>& RenderTexture() const { return skinPreview->RenderTexture(); }
  /// A skin that the catalogue lacks shows nothing, and is a warning.
  void SpawnPreview(gameplay::ESkinType type, std::string_view skinId);
  void Show() { skinPreview->Show(); }
  void Hide() { skinPreview->Hide(); }

 private:
  engine::Ref<gameplay::SkinsConfig> skinsConfig;
  engine::Ref<SkinPreview> skinPreview;
};

}  // namespace flow
