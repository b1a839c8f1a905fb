#pragma once

#include <GLES3/gl3.h>

#include <memory>

namespace engine::internal {

/// Expires when the GL context goes, and every name made in it with it.
using ContextToken = std::weak_ptr<const void>;

/// Owns one GL name. Assets may outlive the context, so a name is deleted only while its context lasts.
class GlObject {
 public:
  enum class Kind { Buffer, VertexArray, Texture, Sampler, Framebuffer, Renderbuffer, Program };

  GlObject() = default;
  GlObject(Kind kind, ContextToken context);
  GlObject(GlObject&& other) noexcept { Swap(other); }
  GlObject& operator=(GlObject&& other) noexcept {
    Swap(other);
    return *this;
  }
  ~GlObject();

  operator GLuint() const { return name; }

 private:
  void Swap(GlObject& other);

  Kind kind = Kind::Buffer;
  GLuint name = 0;
  ContextToken context;
};

}  // namespace engine::internal
