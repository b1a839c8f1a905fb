#pragma once

#include "engine/core/math.h"
#include "engine/render/property_set.h"

namespace engine {
class Material;
}

namespace painter {

/// Where a round brush is, in the world.
struct ModelDrawerParameters {
  static constexpr engine::PropertyId BrushPos = "_BrushPos";

  virtual ~ModelDrawerParameters() = default;
  virtual void Apply(engine::Material& material);

  engine::Vec3 Position;
};

/// A ray from `Position` that bores a hole. It leaves the round brush where it was.
struct RayDrawerParameters : ModelDrawerParameters {
  static constexpr engine::PropertyId RayStartID = "_RayStart";
  static constexpr engine::PropertyId RayDirID = "_RayDir";

  /// Replaces `Falloff` by one minus itself, so set it anew before every use.
  void Apply(engine::Material& material) override;

  engine::Vec3 Direction;
  /// In metres: the mark's radius, by which the ray's reach goes too.
  float Distance = 0;
  /// The share of the radius over which the mark fades out.
  float Falloff = 0;
};

}  // namespace painter
