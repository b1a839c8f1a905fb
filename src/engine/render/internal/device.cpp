/*
 * Turns draw items into OpenGL calls. A caller binds a target, sets the view and then draws; each
 * draw picks a shader variant, fills its uniforms, sets the render state and issues the call.
 * Uniform values are searched from the most specific set to the most general. The depth range, the
 * shadow map and the count of unflushed triangles carry over from one draw to the next, while
 * blending, culling, depth and scissor state are set anew for each.
 */
#include "engine/render/internal/device.h"

#include <glm/gtc/type_ptr.hpp>
#include <string_view>

#include "engine/render/internal/gpu_mesh.h"
#include "engine/render/material.h"
#include "engine/render/matrices.h"
#include "engine/render/primitives.h"

namespace engine::internal {
namespace {

constexpr PropertyId kViewProjection = "_ViewProjection";
constexpr PropertyId kModel = "_Model";
constexpr PropertyId kNormalMatrix = "_NormalMatrix";
constexpr PropertyId kObjectColor = "_ObjectColor";
constexpr PropertyId kBlendSource = "_BlendSrc";
constexpr PropertyId kBlendDestination = "_BlendDst";
// `ChooseProgram` answers these three keywords from the item and the view, so enabling them on a
// material or globally has no effect.
constexpr PropertyId kTextured = "TEXTURED";
constexpr PropertyId kShadows = "SHADOWS";
constexpr PropertyId kNearFade = "NEAR_FADE";

/// Mesa's software rasteriser starts on a picture only when it is flushed; until then its threads wait. Handing it the
/// triangles in parts of about this many lets them draw one part while the next is shaded and sorted into tiles. A
/// tiling GPU would store and reload its tiles at each flush, so only that rasteriser is given them this way.
constexpr int kTrianglesPerHandOver = 16000;

bool RasterisesInSoftware() {
  const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  // A null renderer string counts as a GPU, which leaves the extra flushes off.
  return renderer && std::string_view(renderer).find("llvmpipe") != std::string_view::npos;
}

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

GLenum ToGl(BlendFactor factor) {
  // The order is that of the numbers in `BlendFactor`, which materials may also give as plain
  // integers: 5 is GL_SRC_ALPHA and 10 is GL_ONE_MINUS_SRC_ALPHA. A number past the end becomes
  // GL_ONE.
  constexpr GLenum kFactors[] = {GL_ZERO,
                                 GL_ONE,
                                 GL_DST_COLOR,
                                 GL_SRC_COLOR,
                                 GL_ONE_MINUS_DST_COLOR,
                                 GL_SRC_ALPHA,
                                 GL_ONE_MINUS_SRC_COLOR,
                                 GL_DST_ALPHA,
                                 GL_ONE_MINUS_DST_ALPHA,
                                 GL_SRC_ALPHA_SATURATE,
                                 GL_ONE_MINUS_SRC_ALPHA};
  const auto index = static_cast<std::size_t>(factor);
  return index < std::size(kFactors) ? kFactors[index] : GL_ONE;
}

void SetBlend(const Material& material) {
  // Both properties must be present; one alone is ignored and the shader's state holds.
  const bool overridden = material.HasProperty(kBlendSource) && material.HasProperty(kBlendDestination);
  const GLenum source = ToGl(overridden ? BlendFactor(material.GetInt(kBlendSource)) : material.state.blendSource);
  const GLenum destination =
      ToGl(overridden ? BlendFactor(material.GetInt(kBlendDestination)) : material.state.blendDestination);
  Switch(GL_BLEND, source != GL_ONE || destination != GL_ZERO);
  // Alpha always accumulates as coverage, so a render texture can be laid over something else afterwards.
  glBlendFuncSeparate(source, destination, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void SetScissor(const std::optional<Rect>& area) {
  Switch(GL_SCISSOR_TEST, area.has_value());
  if (!area) return;
  const Vec2i low = glm::round(area->position);
  // Rounding the edges rather than the size lets neighbouring areas meet without a gap: 10.4 to
  // 20.8 becomes 10 to 21. The maximum keeps the size from going negative, which glScissor
  // rejects.
  const Vec2i high = glm::max(Vec2i(glm::round(area->Max())), low);
  glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
}

void SetState(const DrawList::Item& item) {
  const RenderState& state = item.material->state;
  SetBlend(*item.material);
  Switch(GL_CULL_FACE, state.cull != CullMode::None);
  glCullFace(state.cull == CullMode::Front ? GL_FRONT : GL_BACK);
  // Clockwise triangles face front; a mirroring matrix flips them on screen, so the test flips
  // too.
  glFrontFace(IsMirrored(item.matrix) ? GL_CCW : GL_CW);
  // With the depth test off OpenGL writes no depth either, whatever the mask says.
  Switch(GL_DEPTH_TEST, state.depthTest);
  glDepthMask(state.depthWrite);
  SetScissor(item.scissor);
}

// Writes a fallback when the value is missing or of another kind: identity for a matrix, zero for
// the rest. Skipping the write would leave what an earlier draw stored in the program.
void SetNumbers(const Program::Uniform& uniform, const PropertySet::Value* value) {
  if (uniform.type == GL_FLOAT_MAT4) {
    const Mat4* held = std::get_if<Mat4>(value);
    return glUniformMatrix4fv(uniform.location, 1, GL_FALSE, glm::value_ptr(held ? *held : Mat4(1)));
  }
  const Vec4* held = std::get_if<Vec4>(value);
  const Vec4 v = held ? *held : Vec4(0);
  switch (uniform.type) {
    case GL_FLOAT: return glUniform1f(uniform.location, v.x);
    case GL_FLOAT_VEC2: return glUniform2f(uniform.location, v.x, v.y);
    case GL_FLOAT_VEC3: return glUniform3f(uniform.location, v.x, v.y, v.z);
    case GL_FLOAT_VEC4: return glUniform4f(uniform.location, v.x, v.y, v.z, v.w);
    case GL_INT:
    case GL_BOOL: return glUniform1i(uniform.location, static_cast<GLint>(v.x));
  }
}

const Texture* AsTexture(const PropertySet::Value* value) {
  const auto* held = std::get_if<std::shared_ptr<Texture>>(value);
  return held ? held->get() : nullptr;
}

// The item's own texture wins over the material's. Neither the view, the globals nor the shader's
// defaults are asked for the main texture.
const Texture* MainTextureOf(const DrawList::Item& item) {
  return item.texture ? item.texture : AsTexture(item.material->Find(kMainTexture));
}

}  // namespace

Device::Device(const PropertySet& globals)
    : globals(globals),
      fullScreen(std::make_shared<Mesh>(primitives::Quad(Vec2(2)))),
      handOverEvery(RasterisesInSoftware() ? kTrianglesPerHandOver : 0) {
  // What a shader reads from a mesh that lacks the list.
  glVertexAttrib4f(kColor, 1, 1, 1, 1);
  glVertexAttrib4f(kNormal, 0, 1, 0, 0);
  // A later draw at exactly the same depth still passes.
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_DITHER);
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTextureSize);
}

void Device::BindFlat(const RenderTexture& target) {
  glBindFramebuffer(GL_FRAMEBUFFER, GpuTarget::Of(target, alive).flat);
  glViewport(0, 0, target.Width(), target.Height());
  SetDepthRange(0, 1);
  unflushed = 0;
}

// `Read` and `Present` take their pixels from the flat framebuffer, so what is drawn here needs a
// `Resolve` first.
void Device::BindScene(const RenderTexture& target) {
  glBindFramebuffer(GL_FRAMEBUFFER, GpuTarget::Of(target, alive).scene);
  glViewport(0, 0, target.Width(), target.Height());
  SetDepthRange(0, 1);
  unflushed = 0;
}

void Device::SetDepthRange(float near, float far) {
  // The cached range stands for the context's own, so a direct glDepthRangef elsewhere would make
  // this skip a needed change.
  if (depthRange == Vec2(near, far)) return;
  depthRange = {near, far};
  glDepthRangef(near, far);
}

void Device::Resolve(const RenderTexture& target) { GpuTarget::Of(target, alive).Resolve(); }

void Device::Clear(const std::optional<Color>& color, bool depth) {
  // glClear obeys the scissor and the depth mask, and the last draw may have left either one
  // restricting it.
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  if (color) glClearColor(color->r, color->g, color->b, color->a);
  glClear((color ? GL_COLOR_BUFFER_BIT : 0) | (depth ? GL_DEPTH_BUFFER_BIT : 0));
}

// Drops all values of the previous view and its shadow map, so lights, camera values and shadows
// must be set after this call.
void Device::SetView(const Mat4& viewProjection) {
  view = {};
  view.SetMatrix(kViewProjection, viewProjection);
  shadowMap = 0;
}

void Device::DrawMesh(const DrawList::Item& item) {
  const auto& mesh = item.mesh->gpu.Get<GpuMesh>(alive, [&] { return std::make_unique<GpuMesh>(*item.mesh, alive); });
  // The cast turns a negative submesh into a huge number, so -1 draws nothing here instead of
  // everything.
  if (static_cast<std::size_t>(item.submesh) >= mesh.submeshes.size()) return;
  mesh.geometry.Bind();
  DrawIndexed(item, mesh.submeshes[item.submesh].first, mesh.submeshes[item.submesh].count);
}

// The caller must have bound the geometry with its index buffer. Without a usable program nothing
// is drawn or counted.
void Device::DrawIndexed(const DrawList::Item& item, std::size_t firstIndex, std::size_t count) {
  const Program* program = ChooseProgram(item);
  if (!program) return;
  glUseProgram(program->name);
  SetUniforms(*program, item);
  SetState(item);
  // The offset is in bytes: index 300 starts at byte 1200.
  glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, reinterpret_cast<const void*>(firstIndex * sizeof(GLuint)));
  ++stats.drawCalls;
  stats.triangles += static_cast<int>(count / 3);
  HandOver(static_cast<int>(count / 3));
}

// A null `mainTexture` falls back to the material's own.
void Device::DrawFullScreen(const Material& material, const Texture* mainTexture) {
  DrawList::Item item{{.mesh = fullScreen.get(), .material = &material}};
  item.texture = mainTexture;
  DrawMesh(item);
}

Bitmap Device::Read(const RenderTexture& target) {
  Bitmap picture(target.Width(), target.Height());
  BindFlat(target);
  // Four bytes a pixel keep rows aligned to OpenGL's default packing of four, so no padding is
  // written. The target stays bound afterwards.
  glReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.bytes.data());
  return picture;
}

void Device::Present(const RenderTexture& screen) {
  const GpuTarget& source = GpuTarget::Of(screen, alive);
  const Vec2i size = source.size;
  // A blit is clipped by the scissor as well.
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, source.flat);
  // The window stays bound for drawing, so the next picture must bind its own target first.
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

// Draws are never split, so a part may overshoot: 10000 and then 9000 triangles flush at 19000,
// and the count restarts at 0.
void Device::HandOver(int triangles) {
  unflushed += triangles;
  if (handOverEvery == 0 || unflushed < handOverEvery) return;
  glFlush();
  unflushed = 0;
}

const Program* Device::ChooseProgram(const DrawList::Item& item) const {
  const Shader& shader = *item.material->shader;
  auto& compiled = shader.gpu.Get<GpuShader>(alive, [&] { return std::make_unique<GpuShader>(shader, alive); });
  return compiled.Variant(shader, !item.bones.empty(), [&](PropertyId keyword) {
    if (keyword == kTextured) return MainTextureOf(item) != nullptr;
    // Needs a shadow map set since the last `SetView` as well as an item that receives shadows.
    if (keyword == kShadows) return shadowMap != 0 && item.source.receivesShadows;
    if (keyword == kNearFade) return item.source.nearFade;
    return item.material->IsKeywordEnabled(keyword) || globals.IsKeywordEnabled(keyword);
  });
}

void Device::SetUniforms(const Program& program, const DrawList::Item& item) {
  drawValues.SetMatrix(kModel, item.matrix);
  // Widened because `SetNumbers` uploads matrices only as 4 by 4.
  drawValues.SetMatrix(kNormalMatrix, Mat4(NormalMatrix(item.matrix)));
  drawValues.SetColor(kObjectColor, item.color);
  for (const Program::Uniform& uniform : program.uniforms) {
    if (uniform.type == GL_SAMPLER_2D || uniform.type == GL_SAMPLER_2D_SHADOW) {
      SetSampler(uniform, item);
    } else {
      SetNumbers(uniform, Lookup(uniform.id, *item.material));
    }
  }
  if (!item.bones.empty()) glUniform4fv(program.bones, item.bones.size(), glm::value_ptr(item.bones.front()));
}

const PropertySet::Value* Device::Lookup(PropertyId id, const Material& material) const {
  // The first set that holds the name wins, so a material that sets "_NearFade" overrides the
  // camera's value, but none can override the draw's "_Model".
  const PropertySet* sets[] = {&drawValues, &material, &view, &globals, &material.shader->defaults};
  for (const PropertySet* set : sets) {
    if (const PropertySet::Value* value = set->Find(id)) return value;
  }
  return nullptr;
}

void Device::SetSampler(const Program::Uniform& uniform, const DrawList::Item& item) {
  // A shadow sampler keeps these two values: the shadow map, with sampler 0 so that the texture's
  // own parameters apply.
  GLuint name = shadowMap;
  GLuint sampler = 0;
  if (uniform.type == GL_SAMPLER_2D) {
    const Texture* set =
        uniform.id == kMainTexture ? MainTextureOf(item) : AsTexture(Lookup(uniform.id, *item.material));
    const Texture& texture = set ? *set : white;
    // Must be asked before `GpuTexture::Of`, after which the copy is made.
    if (!texture.gpu.IsMade() || texture.staleRows.y > 0) ++stats.uploads;
    name = GpuTexture::Of(texture, alive).texture;
    sampler = SamplerFor(texture, item.material->repeat || texture.wrap == WrapMode::Repeat);
  }
  glActiveTexture(GL_TEXTURE0 + uniform.unit);
  glBindTexture(GL_TEXTURE_2D, name);
  glBindSampler(uniform.unit, sampler);
  glUniform1i(uniform.location, uniform.unit);
}

GLuint Device::SamplerFor(const Texture& texture, bool repeat) {
  const bool smooth = texture.filter == FilterMode::Bilinear;
  // Each setting is one bit, so textures with equal settings share a sampler: smooth, mipmapped
  // and clamped is 1 + 2 + 0 = 3. The reference lets the assignment below fill the cache.
  GlObject& sampler = samplers[smooth + 2 * texture.mipmaps + 4 * repeat];
  if (sampler) return sampler;
  sampler = GlObject(GlObject::Kind::Sampler, alive);
  const GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
  // Blending two mip levels doubles a software renderer's cost of a look-up, so only the nearest is read.
  const GLint mipFilter = smooth ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST_MIPMAP_NEAREST;
  glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, filter);
  // A filter that reads mip levels could make a texture without them incomplete, so it gets the
  // plain one.
  glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, texture.mipmaps ? mipFilter : filter);
  glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  return sampler;
}

}  // namespace engine::internal
