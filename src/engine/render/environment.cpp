/*
 * Copies a component's look into the shared `RenderSettings`. Enabled environments are listed in
 * the `Stage` in the order they were enabled, and the last is in force. Disabling that one applies
 * the one before it, while disabling any other leaves the settings as they are.
 */
#include "engine/render/environment.h"

#include "engine/assets/assets.h"
#include "engine/core/global.h"
#include "engine/engine.h"
#include "engine/render/render_settings.h"
#include "engine/render/stage.h"

namespace engine {

void Environment::Describe(Fields& fields) {
  fields("ambientSky", ambientSky);
  fields("ambientGround", ambientGround);
  fields("rimColor", rimColor);
  fields("skyTop", skyTop);
  fields("skyHorizon", skyHorizon);
  fields("fog", fog);
  fields("fogStart", fogStart);
  fields("fogLength", fogLength);
  fields("shadowDistance", shadowDistance);
  fields("shadowFalloffLength", shadowFalloffLength);
  fields("skybox", skybox);
}

void Environment::OnFieldsChanged() {
  // Changes to an environment that is not in force wait until it is applied; writing them now
  // would override the one that is.
  if (IsInForce()) Apply();
}

void Environment::Apply() const {
  RenderSettings& settings = Global<RenderSettings>();
  settings.skybox = skybox ? skybox : Assets::Load<Material>("sky");
  // Also written to the globals below as `_ShadowDistance`; the two have to stay equal.
  settings.shadowDistance = shadowDistance;
  PropertySet& globals = settings.globals;
  globals.SetColor("_AmbientSky", ambientSky);
  globals.SetColor("_AmbientGround", ambientGround);
  globals.SetColor("_RimColor", rimColor);
  globals.SetColor("_FogTopColor", skyTop);
  globals.SetColor("_FogBottomColor", skyHorizon);
  globals.SetKeyword("SCREENSPACE_FOG", fog);
  globals.SetFloat("_FogStart", fogStart);
  globals.SetFloat("_FogLength", fogLength);
  globals.SetFloat("_ShadowDistance", shadowDistance);
  globals.SetFloat("_ShadowFalloffLength", shadowFalloffLength);
}

void Environment::OnEnable() {
  Global<Stage>().environments.emplace_back(this);
  Apply();
}

void Environment::OnDisable() {
  // Asked before the erase, after which this environment could no longer be found at the back.
  const bool wasInForce = IsInForce();
  auto& enabled = Global<Stage>().environments;
  std::erase(enabled, this);
  // If none is left, the last values stay in the settings. Nothing is applied when the engine is
  // not running.
  if (wasInForce && !enabled.empty() && Engine::IsRunning()) enabled.back()->Apply();
}

bool Environment::IsInForce() const {
  const auto& enabled = Global<Stage>().environments;
  return !enabled.empty() && enabled.back() == this;
}

}  // namespace engine
