#include "engine/render/internal/shadow_map.h"

#include "engine/render/camera.h"
#include "engine/render/light.h"

namespace engine::internal {
namespace {

constexpr int kSize = 1024;
/// The map's half width and how far ahead its middle lies, as shares of the shadow distance. It takes in the floor
/// before a portrait camera, not the far corners of the view.
constexpr float kHalfWidth = 0.65f;
constexpr float kAhead = 0.45f;
/// How far towards the sun and away from it casters are looked for, in metres.
constexpr float kHalfDepth = 40;

}  // namespace

ShadowMap::ShadowMap(Device& device, Batcher& batcher)
    : device(device),
      batcher(batcher),
      texture(MakeTextureStorage(GL_DEPTH_COMPONENT16, Vec2i(kSize), 1, device.Context())),
      framebuffer(GlObject::Kind::Framebuffer, device.Context()) {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

Frustum ShadowMap::Aim(const Camera& camera, const Light& sun, float distance) {
  const float half = distance * kHalfWidth;
  texel = 2 * half / kSize;
  const Mat4 turn = glm::mat4_cast(glm::conjugate(sun.GetNode()->Rotation()));
  const Node& eye = *camera.GetNode();
  // Moving only by whole texels keeps the shadows' edges from crawling as the camera moves.
  const Vec3 middle =
      glm::round(TransformPoint(turn, eye.Position() + eye.Forward() * distance * kAhead) / texel) * texel;
  viewProjection =
      glm::orthoLH_NO(-half, half, -half, half, -kHalfDepth, kHalfDepth) * glm::translate(Mat4(1), -middle) * turn;
  return Frustum(viewProjection);
}

bool ShadowMap::Draw(DrawList& casters) {
  std::erase_if(casters.items,
                [](const DrawList::Item& item) { return item.material->state.queue > kLastOpaqueQueue; });
  if (casters.items.empty() || !caster.Get()) return false;
  for (DrawList::Item& item : casters.items) {
    item.material = caster.Get();
    item.source = {};
  }
  Batcher::Sort(casters.items);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, kSize, kSize);
  device.SetDepthRange(0, 1);
  device.Clear(std::nullopt, true);
  device.SetView(viewProjection);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1.5f, 4);
  batcher.DrawAll(casters);
  glDisable(GL_POLYGON_OFFSET_FILL);
  return true;
}

void ShadowMap::Share(float strength) {
  device.shadowMap = texture;
  device.view.SetMatrix("_WorldToShadow", Trs(Vec3(0.5f), Quat(), Vec3(0.5f)) * viewProjection);
  device.view.SetVector("_ShadowParams", {1.f / kSize, texel, strength, 0});
}

}  // namespace engine::internal
