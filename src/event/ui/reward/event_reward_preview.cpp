/*
 * Films skin models into a render texture shared by a camera and a UI image: SetSkin fills the
 * holders, and Show makes the texture and switches the node on.
 */
#include "event/ui/reward/event_reward_preview.h"

#include <memory>
#include "engine/ui/rect_transform.h"

#include "engine/assets/assets.h"
#include "engine/assets/fields.h"
#include "engine/core/math.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "gameplay/skins/skins_config.h"

namespace event {

void EventRewardPreview::Describe(engine::Fields& fields) {
  fields("skinsParent", skinsParent);
  fields("targetCamera", targetCamera);
  fields("targetImage", targetImage);
}

void EventRewardPreview::Show() {
  // The texture gets the size of the image's rectangle in whole numbers, so that rectangle must
  // have its size before the call.
  const engine::Vec2i size(engine::RectOf(*targetImage->GetNode()).size);
  targetCamera->targetTexture = std::make_shared<engine::RenderTexture>(size.x, size.y, 24, 2);
  targetImage->texture = targetCamera->targetTexture;
  GetNode()->SetActive(true);
}

void EventRewardPreview::SetSkin(const std::string& skinId, const gameplay::SkinInfo& info, int index) {
  // An index outside the holders, a negative one included, throws std::out_of_range before any
  // model is made.
  const auto& holder = skinsParent.at(index);
  engine::Node* skin = engine::Instantiate(*engine::Assets::Require<engine::Template>(info.previewPath), holder);
  skin->name = skinId;
  // The whole model takes its holder's layer, so anything that selects by layer treats the two
  // alike.
  skin->ForEach([&](engine::Node& node) { node.SetLayer(holder->Layer()); });
}

}  // namespace event
