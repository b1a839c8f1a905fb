/*
 * Lists a light with the stage while it is enabled; removal on disabling keeps a pointer to it
 * from staying behind in the list.
 */
#include "engine/render/light.h"

#include "engine/core/global.h"
#include "engine/render/stage.h"

namespace engine {

void Light::Describe(Fields& fields) {
  fields("color", color);
  fields("intensity", intensity);
  fields("shadows", shadows);
  fields("shadowStrength", shadowStrength);
  fields("exclusive", exclusive);
}

void Light::OnEnable() { Global<Stage>().lights.emplace_back(this); }

void Light::OnDisable() { std::erase(Global<Stage>().lights, this); }

}  // namespace engine
