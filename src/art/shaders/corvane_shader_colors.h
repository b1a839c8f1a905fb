#pragma once

#include "engine/render/material.h"

namespace art {

/// The two colours of a figure's shader: where it faces the light, and where it is turned away.
struct CorvaneShaderColors {
  static CorvaneShaderColors LerpUnclamped(const CorvaneShaderColors& a, const CorvaneShaderColors& b, float value) {
    return {engine::LerpUnclamped(a.front, b.front, value), engine::LerpUnclamped(a.back, b.back, value)};
  }
  static CorvaneShaderColors Lerp(const CorvaneShaderColors& a, const CorvaneShaderColors& b, float value) {
    return LerpUnclamped(a, b, engine::Clamp01(value));
  }

  engine::Color front;
  engine::Color back;
};

/// Reads and writes that pair on a material.
struct CorvaneShaderExtensions {
  static constexpr engine::PropertyId ColorMain = "_Color";
  static constexpr engine::PropertyId ColorBack = "_ColorBack";

  static CorvaneShaderColors GetColors(const engine::Material& material) {
    return {material.GetColor(ColorMain), material.GetColor(ColorBack)};
  }
  static void SetColors(engine::Material& material, const CorvaneShaderColors& colors) {
    material.SetColor(ColorMain, colors.front);
    material.SetColor(ColorBack, colors.back);
  }
};

}  // namespace art
