/*
 * Keeps device copies of textures and render textures. Of makes the copy on first use and later
 * sends only the rows marked stale. A render texture gets a GpuTarget, which adds two
 * framebuffers: `flat` on the texture itself, and `scene` for cameras. With extra samples, `scene`
 * has its own colour buffer, and Resolve must run before the texture shows what was drawn there.
 */
#include "engine/render/internal/gpu_texture.h"

#include <algorithm>
#include <bit>

namespace engine::internal {
namespace {

/// The last of the units that OpenGL ES 3.0 guarantees a fragment shader.
constexpr GLenum kUploadUnit = GL_TEXTURE15;

/// Textures are made on first use, which may be in the middle of drawing into something else.
class KeepFramebuffer {
 public:
  KeepFramebuffer() { glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound); }
  // Puts the caller's framebuffer back on every way out of the scope.
  ~KeepFramebuffer() { glBindFramebuffer(GL_FRAMEBUFFER, bound); }

 private:
  GLint bound = 0;
};

int SupportedSamples(int wanted) {
  GLint most = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &most);
  // Zero means no multisampling. With a device limit of 4, a wish for 8 gives 4, and a wish for 1
  // gives 0.
  return wanted > 1 ? std::min(wanted, most) : 0;
}

GlObject AttachRenderbuffer(GLenum attachment, GLenum format, const GpuTarget& target, const ContextToken& context) {
  GlObject buffer(GlObject::Kind::Renderbuffer, context);
  glBindRenderbuffer(GL_RENDERBUFFER, buffer);
  // Zero samples gives ordinary single-sample storage, so the depth buffer needs no separate path.
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, target.samples, format, target.size.x, target.size.y);
  // Attaches to whichever framebuffer is bound at the time, so the caller binds its own first.
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
  return buffer;
}

void AttachColor(GLuint texture) {
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
}

}  // namespace

GlObject MakeTextureStorage(GLenum format, Vec2i size, int levels, const ContextToken& context) {
  GlObject texture(GlObject::Kind::Texture, context);
  glActiveTexture(kUploadUnit);
  glBindTexture(GL_TEXTURE_2D, texture);
  // This storage is immutable: format, size and level count are fixed from here on, and only the
  // pixels can change.
  glTexStorage2D(GL_TEXTURE_2D, levels, format, size.x, size.y);
  return texture;
}

GpuTexture& GpuTexture::Of(const Texture& texture, const ContextToken& context) {
  auto& copy = texture.gpu.Get<GpuTexture>(context, [&]() -> std::unique_ptr<GpuResource> {
    // The choice of type here is what lets GpuTarget::Of use a static_cast.
    if (auto* target = dynamic_cast<const RenderTexture*>(&texture))
      return std::make_unique<GpuTarget>(*target, context);
    return std::make_unique<GpuTexture>(texture, context);
  });
  // Uploading in the constructor clears the stale rows, so a fresh copy is not sent twice.
  if (texture.staleRows.y > 0) copy.Upload(texture, texture.staleRows);
  return copy;
}

GpuTexture::GpuTexture(const Texture& source, const ContextToken& context) {
  // Storage needs at least one pixel each way, even for an empty source.
  const Vec2i size = glm::max(Vec2i(source.Width(), source.Height()), 1);
  // A full chain down to 1 pixel: 300 by 200 gives bit_width(300) = 9 levels.
  const int levels = source.mipmaps ? std::bit_width(static_cast<unsigned>(std::max(size.x, size.y))) : 1;
  texture = MakeTextureStorage(GL_RGBA8, size, levels, context);
  if (!source.Pixels().bytes.empty()) Upload(source, {0, size.y});
}

void GpuTexture::Upload(const Texture& source, Vec2i rows) const {
  source.staleRows = {};
  glActiveTexture(kUploadUnit);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.x, source.Width(), rows.y - rows.x, GL_RGBA, GL_UNSIGNED_BYTE,
                  source.Pixels().bytes.data() + 4 * rows.x * source.Width());
  // The smaller levels are made from the whole of level 0, so even a partial upload renews them.
  if (source.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

GpuTarget& GpuTarget::Of(const RenderTexture& texture, const ContextToken& context) {
  return static_cast<GpuTarget&>(GpuTexture::Of(texture, context));
}

GpuTarget::GpuTarget(const RenderTexture& source, const ContextToken& context)
    : GpuTexture(source, context),
      size(source.Width(), source.Height()),
      samples(SupportedSamples(source.antiAliasing)),
      flat(GlObject::Kind::Framebuffer, context),
      scene(GlObject::Kind::Framebuffer, context) {
  const KeepFramebuffer keep;
  glBindFramebuffer(GL_FRAMEBUFFER, flat);
  AttachColor(texture);
  constexpr GLfloat kTransparent[4] = {};
  // The scissor rectangle would otherwise limit the clear. New storage has undefined contents, so
  // the texture starts out transparent.
  glDisable(GL_SCISSOR_TEST);
  glClearBufferfv(GL_COLOR, 0, kTransparent);

  glBindFramebuffer(GL_FRAMEBUFFER, scene);
  if (samples > 0) {
    sampledColor = AttachRenderbuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, *this, context);
  } else {
    // Without extra samples both framebuffers share the texture, and Resolve has nothing to do.
    AttachColor(texture);
  }
  if (source.depthBits > 0) depth = AttachRenderbuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, *this, context);
}

void GpuTarget::Resolve() const {
  if (samples == 0) return;
  // Blits are clipped by the scissor test too. Source and destination rectangles are equal, as
  // resolving samples requires.
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, scene);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, flat);
  glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace engine::internal
