/*
 * Gathers coloured lines in world space and turns each into a flat ribbon that faces the camera.
 * Boxes and spheres become plain lines as they are added, so `Submit` has one shape to handle. It
 * leaves the lines in place for further cameras; the constructor's hook empties them in the input
 * phase.
 */
#include "engine/render/debug_lines.h"

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"

namespace engine {
namespace {

constexpr int kCircleSegments = 24;
constexpr std::uint32_t kRibbon[] = {0, 1, 2, 2, 1, 3};

/// The height, in metres, of one of the camera's pixels at that point.
float PixelHeightAt(const Camera& camera, Vec3 point) {
  // Steps one pixel up the screen at the point's own depth and measures that step in the world.
  return glm::distance(point, camera.ScreenToWorldPoint(camera.WorldToScreenPoint(point) + kUp));
}

}  // namespace

DebugLines::DebugLines() {
  Engine::On(Phase::Input).Add(this, [this] { lines.clear(); });
}

void DebugLines::AddWireBox(Vec3 center, Vec3 size, Color color) {
  // Bits 0, 1 and 2 pick the side in x, y and z: 5 is binary 101, the corner at +x, -y, +z.
  const auto corner = [&](int bits) { return center + (Vec3(bits & 1, bits >> 1 & 1, bits >> 2) - 0.5f) * size; };
  for (int bits = 0; bits < 8; ++bits) {
    for (int axis : {1, 2, 4}) {
      // An edge joins two corners that differ in one bit. Starting only where that bit is clear
      // gives each of the 12 edges once.
      if (!(bits & axis)) AddLine(corner(bits), corner(bits | axis), color);
    }
  }
}

void DebugLines::AddWireSphere(Vec3 center, float radius, Color color) {
  for (auto [axis, spoke] : {std::pair(kRight, kUp), std::pair(kUp, kForward), std::pair(kForward, kRight)}) {
    const auto point = [&](int step) {
      return center + AngleAxis(360.f * step / kCircleSegments, axis) * spoke * radius;
    };
    for (int step = 0; step < kCircleSegments; ++step) AddLine(point(step), point(step + 1), color);
  }
}

void DebugLines::Submit(DrawList& list, const Camera& camera, const Material& material) const {
  const Node& eye = *camera.GetNode();
  for (const auto& [from, to, color] : lines) {
    // At right angles to both the line and the line of sight, so the ribbon shows its full width.
    const Vec3 side = Normalized(glm::cross(to - from, camera.orthographic ? eye.Forward() : from - eye.Position()));
    // Each end is widened by its own pixel size on both sides, which keeps the line about two
    // pixels wide however far it runs from the camera.
    const Vec3 atFrom = side * PixelHeightAt(camera, from);
    const Vec3 atTo = side * PixelHeightAt(camera, to);
    const DynamicVertex corners[] = {
        {from - atFrom, color}, {from + atFrom, color}, {to - atTo, color}, {to + atTo, color}};
    list.Add(DynamicDraw{corners, kRibbon, &material});
  }
}

}  // namespace engine
