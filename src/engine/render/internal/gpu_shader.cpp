/*
 * Compiles shader variants on demand and lists the uniforms that drawing has to set. Variant packs
 * the enabled keywords and the skinning flag into a key, and calls Build the first time that key
 * is asked for. Build turns the key back into #define lines and puts them before the source, which
 * both stages share. A failure is thrown from AttachStage or Link, logged in Build and kept as a
 * null program, so the same variant is neither compiled nor logged again.
 */
#include "engine/render/internal/gpu_shader.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/render/internal/gpu_mesh.h"
#include "engine/render/mesh.h"

namespace engine::internal {
namespace {

// Has to be the first piece of the source, since GLSL ES accepts nothing but the #version line at
// the start.
constexpr const char* kVersion = "#version 300 es\nprecision highp float;\nprecision highp sampler2D;\n";
// One source serves both stages: it tests VERTEX or FRAGMENT, and VARYING becomes `out` here and
// `in` in the fragment stage.
constexpr const char* kVertexStage = "#define VERTEX\n#define VARYING out\n";
constexpr const char* kFragmentStage = "#define FRAGMENT\n#define VARYING in\nout vec4 outColor;\n";

template <class GetLog>
std::string InfoLog(GLuint object, GetLog getLog) {
  // Longer logs are cut to 2047 characters and the closing zero.
  char text[2048] = "";
  getLog(object, sizeof text, nullptr, text);
  return text;
}

void AttachStage(GLuint program, GLenum stage, const std::string& text) {
  const char* pieces[] = {kVersion, stage == GL_VERTEX_SHADER ? kVertexStage : kFragmentStage, text.c_str()};
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, std::size(pieces), pieces, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);  // Takes effect when the program goes.
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (!compiled) throw std::runtime_error(InfoLog(shader, glGetShaderInfoLog));
}

void Link(GLuint program, const std::string& text) {
  AttachStage(program, GL_VERTEX_SHADER, text);
  AttachStage(program, GL_FRAGMENT_SHADER, text);
  // Locations take effect at the next link, so they are bound first. This gives all programs the
  // numbers that Geometry's attributes use.
  for (GLuint i = 0; i < std::size(kAttributeNames); ++i) glBindAttribLocation(program, i, kAttributeNames[i]);
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked) throw std::runtime_error(InfoLog(program, glGetProgramInfoLog));
}

void ListUniforms(Program& program) {
  GLint count = 0;
  glGetProgramiv(program.name, GL_ACTIVE_UNIFORMS, &count);
  int nextUnit = 0;
  for (GLint i = 0; i < count; ++i) {
    char name[128] = "";
    GLint length = 0;
    GLenum type = 0;
    glGetActiveUniform(program.name, i, sizeof name, nullptr, &length, &type, name);
    // Arrays are skipped, the bone matrices among them; their location is fetched by name below.
    if (length > 1) continue;
    const bool sampler = type == GL_SAMPLER_2D || type == GL_SAMPLER_2D_SHADOW;
    // Samplers get consecutive units in the order listed: a float followed by two samplers gives
    // units 0, 0 and 1, where the float's 0 means nothing.
    program.uniforms.push_back({name, glGetUniformLocation(program.name, name), type, sampler ? nextUnit++ : 0});
  }
  // Stays -1 in a variant that does not use the bones.
  program.bones = glGetUniformLocation(program.name, "_Bones");
}

}  // namespace

GpuShader::GpuShader(const Shader& shader, ContextToken context)
    : context(std::move(context)), keywords(shader.keywords.begin(), shader.keywords.end()) {}

std::unique_ptr<Program> GpuShader::Build(const Shader& shader, std::uint32_t key) const {
  std::string defines = "#define MAX_BONES " + std::to_string(kMaxBones) + '\n';
  if (key & kSkinnedBit) defines += "#define SKINNED\n";
  for (std::size_t i = 0; i < keywords.size(); ++i) {
    // The shift binds tighter than the `&`. Key 5 defines keywords 0 and 2.
    if (key & 1u << i) defines += "#define " + shader.keywords[i] + '\n';
  }
  auto program = std::make_unique<Program>();
  program->name = GlObject(GlObject::Kind::Program, context);
  try {
    Link(program->name, defines + shader.source);
  } catch (const std::runtime_error& error) {
    LogError("shaders/{}.glsl does not compile: {}", shader.name, error.what());
    return nullptr;
  }
  ListUniforms(*program);
  return program;
}

}  // namespace engine::internal
