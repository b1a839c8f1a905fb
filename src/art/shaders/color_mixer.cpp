/*
 * Holds the state of the colour mix in a material of its own, writing colours, count and ratios
 * there and reading them back to work out the final colour. The clips change `shine` and
 * `transition`; `OnFieldsChanged` passes these on to the material.
 */
#include "art/shaders/color_mixer.h"

#include <algorithm>

#include "engine/animation/clip_player.h"
#include "engine/render/mesh_renderer.h"

namespace art {

using engine::Color;

void ColorMixer::Describe(engine::Fields& fields) {
  fields("m_shineAnimation", m_shineAnimation);
  fields("shine", shine);
  fields("transition", transition);
}

void ColorMixer::OnWake() { m_mixMaterial = engine::Ref(GetNode()->Get<engine::MeshRenderer>())->OwnMaterial(); }

void ColorMixer::OnFieldsChanged() {
  MixMaterial().SetFloat("_MixShine", shine);
  MixMaterial().SetFloat("_MixTransition", transition);
}

engine::Material& ColorMixer::MixMaterial() const {
  // Reached by any call that comes before `OnWake` has fetched the material.
  if (!m_mixMaterial) throw std::logic_error(GetNode()->Path() + " has no material to mix colours in yet");
  return *m_mixMaterial;
}

void ColorMixer::SetColors(Color color1, Color color2, Color color3, Color color4) {
  MixMaterial().SetColor(Color1ID, color1);
  MixMaterial().SetColor(Color2ID, color2);
  MixMaterial().SetColor(Color3ID, color3);
  MixMaterial().SetColor(Color4ID, color4);
}

void ColorMixer::SetVisualColorRatio(int colorCount, engine::Vec4 ratio) {
  // Fills the ratio with 1 from the last colour in use onwards: with 2 colours, (0.3, 0, 0, 0)
  // becomes (0.3, 1, 1, 1). A count of 0 is treated as 1 here, so that the index does not go below
  // zero.
  for (int i = std::max(colorCount, 1) - 1; i < 4; ++i) ratio[i] = 1;
  MixMaterial().SetInt(ColorCountID, colorCount);
  MixMaterial().SetVector(ColorRatioID, ratio);
}

void ColorMixer::SetFinalColor(Color finalColor) { MixMaterial().SetColor(FinalColorID, finalColor); }

Color ColorMixer::MixFinalColorFromRatio(engine::Vec3 ratio) {
  constexpr engine::PropertyId kFurtherColors[] = {Color2ID, Color3ID, Color4ID};
  // The count and colours come from the material, so `SetVisualColorRatio` and `SetColors` must
  // have run before.
  const float count = MixMaterial().GetFloat(ColorCountID);
  Color result = MixMaterial().GetColor(Color1ID);
  // Three colours take two steps, k = 0 and 1. Each share applies to the mix so far: 1/2 and then
  // 1/3 leave the three colours with a third each.
  for (int k = 0; k < 3 && static_cast<float>(k) < count - 1; ++k) {
    result = engine::Lerp(result, MixMaterial().GetColor(kFurtherColors[k]), ratio[k]);
  }
  SetFinalColor(result);
  return result;
}

void ColorMixer::RunShine() { m_shineAnimation->Play("ColorMixShine"); }

void ColorMixer::TransitionToFinalColor() { m_shineAnimation->Play("ColorMix"); }

}  // namespace art
