#pragma once

#include <memory>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/frustum.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace engine {

class Camera;

/// Anything that cameras see. While it is enabled and active, each camera that it is in view of asks it for its draws,
/// and only when a picture is really made. A class that overrides `OnEnable` or `OnDisable` calls this one's.
class Renderer : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnContentRead() override;
  int WakeOrder() const override { return kEngineOrder; }

  /// An empty box is never drawn.
  virtual Bounds WorldBounds() const = 0;
  /// Whether some of what it draws may lie in the volume. Like a test of its bounds, it errs towards true, but it may
  /// look closer.
  virtual bool MayReach(const Frustum& volume) const { return volume.Overlaps(WorldBounds()); }
  /// Adds its draws. It may be asked several times in a frame, or never, so it must not change the game.
  virtual void Submit(DrawList& list, const Camera& camera) = 0;
  /// Whether it thins out within the camera's near fade, as things in the world do. Effects do not: smoke or a flash
  /// bursting at the eye is meant to be seen.
  virtual bool FadesNear() const { return true; }

  /// Whether any camera has it in view. This is worked out from its bounds, so it is the same drawn or not.
  bool IsVisible() const;

  /// Null if it has none at that place.
  std::shared_ptr<Material> SharedMaterial(int index = 0) const;
  void SetSharedMaterial(std::shared_ptr<Material> material, int index = 0);
  /// The material at that place, first replaced by a copy unless it is already this renderer's own.
  std::shared_ptr<Material> OwnMaterial(int index = 0);

  /// Raised on the first frame in which no camera has it in view any more.
  Event<> becameInvisible;

  /// One for each submesh. Content may also give just the first, as "material".
  std::vector<std::shared_ptr<Material>> materials;
  /// Only draws with an opaque material cast shadows.
  bool castShadows = true;
  /// Drawn into the sun's shadow map and into no picture: a coarser stand-in that casts the shadow of a detailed
  /// renderer beside it, which then casts none itself.
  bool shadowsOnly = false;
  bool receiveShadows = true;
  /// Within a queue the lower order draws first, whatever the distance.
  int sortingOrder = 0;
  /// Drawn in front of everything else that its camera sees, and hidden only by other foreground renderers: for what a
  /// first-person camera carries, which would otherwise sink into the walls and bodies that it comes close to. It is
  /// lit and shadowed like the rest.
  bool foreground = false;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Stage;

  std::shared_ptr<Material> firstMaterial;
  std::vector<std::weak_ptr<Material>> ownMaterials;
  bool wasVisible = false;
};

}  // namespace engine
