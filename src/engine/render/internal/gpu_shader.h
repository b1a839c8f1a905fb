#pragma once

#include <map>

#include "engine/render/internal/gl_object.h"
#include "engine/render/shader.h"

namespace engine::internal {

/// One linked variant of a shader.
struct Program {
  struct Uniform {
    PropertyId id;
    GLint location = -1;
    GLenum type = GL_FLOAT;
    /// For a sampler.
    int unit = 0;
  };

  GlObject name;
  std::vector<Uniform> uniforms;
  GLint bones = -1;
};

/// A shader on the device: the variants compiled so far.
class GpuShader : public GpuResource {
 public:
  GpuShader(const Shader& shader, ContextToken context);

  /// The variant with the keywords for which `isOn` holds; null if it does not compile.
  template <class IsOn>
  const Program* Variant(const Shader& shader, bool skinned, IsOn isOn) {
    std::uint32_t key = skinned ? kSkinnedBit : 0;
    for (std::size_t i = 0; i < keywords.size(); ++i) key |= isOn(keywords[i]) ? 1u << i : 0;
    auto found = variants.find(key);
    if (found == variants.end()) found = variants.emplace(key, Build(shader, key)).first;
    return found->second.get();
  }

 private:
  static constexpr std::uint32_t kSkinnedBit = 1u << 31;

  std::unique_ptr<Program> Build(const Shader& shader, std::uint32_t key) const;

  ContextToken context;
  std::vector<PropertyId> keywords;
  std::map<std::uint32_t, std::unique_ptr<Program>> variants;
};

}  // namespace engine::internal
