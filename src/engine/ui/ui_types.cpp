/*
 * Adds the UI components to the given registry, along with sprites as an asset kind that
 * `Sprite::Load` makes from PNG files.
 */
#include "engine/ui/ui_types.h"

#include "engine/assets/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/camera_picture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/mask.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace engine {

void RegisterUiTypes(Registry& registry) {
  registry.Add<RectTransform, Canvas, CanvasScaler, CanvasGroup, EventSystem>();
  registry.Add<Image, RawImage, CameraPicture, Text, Mask, RectMask>();
  registry.Add<Button, Slider, InputField, ScrollView>();
  registry.Add<HorizontalLayoutGroup, VerticalLayoutGroup, GridLayoutGroup, LayoutElement, ContentSizeFitter>();
  // The border lookup in `Sprite::Load` reads from the same "textures" folder by the same key, so
  // the two names have to change together.
  registry.AddAssetKind<Sprite>({"textures", {".png"}, Sprite::Load});
}

}  // namespace engine
