/*
 * Makes and deletes the GL name that an object owns, choosing the call by its kind. Destruction
 * asks the context token first, so an object that outlives its context makes no GL call. Moves
 * swap all three fields.
 */
#include "engine/render/internal/gl_object.h"

namespace engine::internal {

GlObject::GlObject(Kind kind, ContextToken context) : kind(kind), context(std::move(context)) {
  switch (kind) {
    case Kind::Buffer: glGenBuffers(1, &name); break;
    case Kind::VertexArray: glGenVertexArrays(1, &name); break;
    case Kind::Texture: glGenTextures(1, &name); break;
    case Kind::Sampler: glGenSamplers(1, &name); break;
    case Kind::Framebuffer: glGenFramebuffers(1, &name); break;
    case Kind::Renderbuffer: glGenRenderbuffers(1, &name); break;
    case Kind::Program: name = glCreateProgram(); break;
  }
}

GlObject::~GlObject() {
  // A default-made object has an empty token, which counts as expired, so it ends here too.
  if (context.expired()) return;
  switch (kind) {
    case Kind::Buffer: glDeleteBuffers(1, &name); break;
    case Kind::VertexArray: glDeleteVertexArrays(1, &name); break;
    case Kind::Texture: glDeleteTextures(1, &name); break;
    case Kind::Sampler: glDeleteSamplers(1, &name); break;
    case Kind::Framebuffer: glDeleteFramebuffers(1, &name); break;
    case Kind::Renderbuffer: glDeleteRenderbuffers(1, &name); break;
    case Kind::Program: glDeleteProgram(name); break;
  }
}

// After a move assignment the source holds the target's former name and deletes it when it is
// destroyed.
void GlObject::Swap(GlObject& other) {
  std::swap(kind, other.kind);
  std::swap(name, other.name);
  std::swap(context, other.context);
}

}  // namespace engine::internal
