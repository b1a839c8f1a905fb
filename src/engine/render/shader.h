#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/render/gpu_cache.h"
#include "engine/render/property_set.h"
#include "engine/render/render_state.h"

namespace engine {

/// A `.glsl` file in shaders/: both stages of a GLSL ES 3.00 program, under `#ifdef VERTEX` and `#ifdef FRAGMENT`,
/// without a
/// `#version` line. `VARYING` declares what passes between them and `outColor` takes the result.
///
///     #include "include/camera"            another shader's text, by key
///     #pragma keywords FOG RIM             compiled with each defined or not, as materials and globals say
///     #pragma property _Color 1 1 1 1      a uniform's value when neither material nor globals give one
///     #pragma blend alpha                  likewise cull, depth and queue: what its materials start with
///     #pragma batchable                    reads only position, normal, colour and uv0.xy, and only in world space
///
/// Uniforms are matched to properties by name; a sampler without a texture reads white. The engine itself defines the
/// keywords TEXTURED (there is a main texture), SHADOWS and SKINNED. A variant is compiled when it is first drawn with;
/// one that fails is logged as an error, once, and draws nothing.
struct Shader : Asset {
  /// `readInclude` returns the text of the shader with the given key. Throws on a directive that makes no sense.
  Shader(std::string name, std::string_view text, const std::function<std::string(const std::string&)>& readInclude);

  std::string name;
  /// With includes expanded and pragmas taken out.
  std::string source;
  std::vector<std::string> keywords;
  PropertySet defaults;
  RenderState state;
  bool batchable = false;
  mutable internal::GpuCache gpu;
};

}  // namespace engine
