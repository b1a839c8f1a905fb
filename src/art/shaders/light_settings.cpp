/*
 * Copies the component's fields into the global render settings and shader properties. `Apply`
 * pushes everything at once, on waking and on validation. The static setters change the same
 * globals without touching the fields, so the next `Apply` overwrites what they set.
 */
#include "art/shaders/light_settings.h"

#include "engine/core/global.h"
#include "engine/render/render_settings.h"

namespace art {
namespace {

engine::RenderSettings& Settings() { return engine::Global<engine::RenderSettings>(); }

}  // namespace

void LightSettings::Describe(engine::Fields& fields) {
  fields("shadowDistance", shadowDistance);
  fields("shadowFalloffLength", shadowFalloffLength);
  fields("useCustomSpecDir", useCustomSpecDir);
  fields("screenSpaceFog", screenSpaceFog);
  fields("fogTopColor", fogTopColor);
  fields("fogBottomColor", fogBottomColor);
  fields("fogStart", fogStart);
  fields("fogLength", fogLength);
  fields("skybox", skybox);
  fields("lut", lut);
  fields("lutIntensity", lutIntensity);
  fields("lutColors", lutColors);
  fields("useGrayscale", useGrayscale);
  fields("grayscaleProgress", grayscaleProgress);
}

// A reset component starts from the shadow distance in force instead of the default in its field.
void LightSettings::OnReset() { shadowDistance = Settings().shadowDistance; }

void LightSettings::OnDrawGizmos() {
  // Pushes the direction again only if the node's pose has changed since the last push.
  if (useCustomSpecDir && GetNode()->PoseVersion() != pushedPose) UpdateSpecDir();
}

void LightSettings::Apply() {
  engine::PropertySet& globals = Settings().globals;
  // The distance goes to two places, the render settings and the shaders' own property, which have
  // to agree.
  Settings().shadowDistance = shadowDistance;
  globals.SetFloat(ShadowDistance, shadowDistance);
  globals.SetFloat(ShadowFalloffLength, shadowFalloffLength);
  globals.SetInt(UseCustomSpecDir, useCustomSpecDir);
  // Pushed even when the custom direction is off; the flag above tells the shaders whether it is
  // wanted.
  UpdateSpecDir();
  globals.SetColor(FogTopColorId, fogTopColor);
  globals.SetColor(FogBottomColorId, fogBottomColor);
  globals.SetInt(LutColors, lutColors);
  globals.SetFloat(LutIntensity, lutIntensity);
  globals.SetTexture(LUTTextureId, lut);
  Settings().skybox = skybox;
  // The keyword follows the texture, so a scene without one switches off grading that an earlier
  // scene had switched on.
  SetKeywordEnabled("LUT", lut != nullptr);
  SetFogSettings(screenSpaceFog, fogStart, fogLength);
  SetGrayscale(useGrayscale, grayscaleProgress);
}

void LightSettings::UpdateSpecDir() {
  // Negated, so a node that looks along (0, -1, 0) gives (0, 1, 0, 0). The last component is 0
  // because this is a direction, not a position.
  Settings().globals.SetVector(SpecDir, engine::Vec4(-GetNode()->Forward(), 0));
  pushedPose = GetNode()->PoseVersion();
}

void LightSettings::SetKeywordEnabled(engine::PropertyId key, bool value) { Settings().globals.SetKeyword(key, value); }

void LightSettings::SetFogSettings(bool enabled, float start, float length) {
  SetKeywordEnabled("SCREENSPACE_FOG", enabled);
  SetFogValues(start, length);
}

// Leaves the keyword alone, so the range can change without switching the fog on or off.
void LightSettings::SetFogValues(float start, float length) {
  Settings().globals.SetFloat(FogStartId, start);
  Settings().globals.SetFloat(FogLengthId, length);
}

void LightSettings::SetGrayscale(bool enable, float progress) {
  SetKeywordEnabled("GRAYSCALE", enable);
  // When disabled, the given progress is ignored and 1 is written.
  Settings().globals.SetFloat("_GlobalGrayscaleProgress", enable ? progress : 1);
}

}  // namespace art
