#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_mesh.h"

namespace engine {

class Material;
class Sprite;
class Texture;

/// What a graphic's triangles are painted with: at most one of these, else plain colour.
struct GraphicSource {
  const Sprite* sprite = nullptr;
  const Texture* texture = nullptr;
  bool glyphs = false;
};

/// Something drawn in a node's rectangle; by itself, a block of colour. Its mesh is asked for whenever a frame is
/// drawn, so a change to any field shows at once and nothing has to be marked as dirty.
class Graphic : public Component {
 public:
  void Describe(Fields& fields) override;
  int WakeOrder() const override { return kEngineOrder; }

  RectTransform& GetRectTransform() const { return RectTransform::Of(*GetNode()); }
  Rect GetRect() const { return RectOf(*GetNode()); }

  /// Fills an empty mesh. The base adds one quad with texture coordinates from (0, 0) to (1, 1).
  virtual void PopulateMesh(UiMesh& mesh) const;
  virtual GraphicSource Source() const { return {}; }

  /// Gives this graphic a material that nothing else shares, and that tiles its texture.
  Material& OwnMaterial();

  Color color = kWhite;
  /// Whether its rectangle stops touches, as a dimmer's or a dialog's should. Controls stop them without this.
  bool raycastTarget = false;
  /// Null for the shared one. A graphic with its own costs a draw call.
  std::shared_ptr<Material> material;

 private:
  const Material* ownMaterial = nullptr;
};

}  // namespace engine
