/*
 * Packs a brush or ray into material vectors, with the ray's distance and falloff in the fourth
 * components.
 */
#include "painter/drawer_parameters.h"

#include "engine/render/material.h"

namespace painter {

void ModelDrawerParameters::Apply(engine::Material& material) { material.SetVector(BrushPos, {Position, 0}); }

void RayDrawerParameters::Apply(engine::Material& material) {
  // A `Falloff` of 0.25 is sent as 0.75, and one above 1 as 0.
  Falloff = 1 - engine::Clamp01(Falloff);
  material.SetVector(RayStartID, {Position, Distance});
  material.SetVector(RayDirID, {Direction, Falloff});
}

}  // namespace painter
