#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/object.h"

namespace engine {

class Camera;
class DrawList;
class Material;

/// Thin lines in the world that the screen's cameras show until the next frame begins, as `Global<DebugLines>()`.
class DebugLines : public Object {
 public:
  struct Line {
    Vec3 from;
    Vec3 to;
    Color color;
  };

  DebugLines();

  void AddLine(Vec3 from, Vec3 to, Color color = kWhite) { lines.push_back({from, to, color}); }
  void AddWireBox(Vec3 center, Vec3 size, Color color = kWhite);
  void AddWireSphere(Vec3 center, float radius, Color color = kWhite);
  const std::vector<Line>& Lines() const { return lines; }

  void Submit(DrawList& list, const Camera& camera, const Material& material) const;

 private:
  std::vector<Line> lines;
};

}  // namespace engine
