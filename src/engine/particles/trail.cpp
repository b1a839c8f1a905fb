/*
 * Keeps the recent positions of its node and draws them as a ribbon. `Follow` ages the points,
 * drops old ones and puts a fresh one on the node each time it runs; `Submit` then gives each
 * point two vertices, set apart at right angles to the line of sight.
 */
#include "engine/particles/trail.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/render/camera.h"

namespace engine {

void Trail::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields("seconds", seconds);
  fields("spacing", spacing);
  fields("width", width);
  fields("color", color);
}

void Trail::OnEnable() {
  Renderer::OnEnable();
  updates = Engine::On(Phase::Effects).Add(this, &Trail::Follow);
}

void Trail::OnDisable() {
  Renderer::OnDisable();
  updates.Dispose();
  Clear();
}

void Trail::Follow() {
  for (Point& point : points) point.age += Time::Delta();
  // A point that has run out stays until the next has too, so that the tail fades and does not jump.
  while (points.size() > 1 && points[1].age >= seconds) points.erase(points.begin());

  const std::size_t count = points.size();
  // The newest point is replaced until it is far enough from the one before. With a spacing of
  // 0.1, a head 0.06 away is taken out again, while one 0.12 away stays behind for good.
  if (count > 1 && glm::distance(points[count - 1].position, points[count - 2].position) < spacing) points.pop_back();
  points.push_back({GetNode()->Position()});
}

Bounds Trail::WorldBounds() const {
  Bounds bounds;
  if (points.size() < 2) return bounds;
  for (const Point& point : points) {
    bounds.Encapsulate(Bounds::FromCenter(point.position, Vec3(std::abs(width.Evaluate(LifeOf(point))))));
  }
  return bounds;
}

void Trail::Submit(DrawList& list, const Camera& camera) {
  vertices.clear();
  indices.clear();
  const Vec3 eye = camera.GetNode()->Position();
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Vec3 position = points[i].position;
    // The direction runs from the previous point to the next; at either end the point itself
    // stands in for the missing neighbour.
    const Vec3 along = points[std::min(i + 1, points.size() - 1)].position - points[i > 0 ? i - 1 : 0].position;
    const float life = LifeOf(points[i]);
    const Vec3 side = Normalized(glm::cross(along, position - eye)) * (width.Evaluate(life) / 2);
    vertices.push_back({position - side, color.Evaluate(life), {life, 0}});
    vertices.push_back({position + side, color.Evaluate(life), {life, 1}});
  }
  // Adding to `i` avoids an unsigned underflow when there are no vertices. A single point has two
  // and gives no triangles.
  for (std::uint32_t i = 0; i + 3 < vertices.size(); i += 2) {
    indices.insert(indices.end(), {i, i + 1, i + 2, i + 2, i + 1, i + 3});
  }
  list.Add(DynamicDraw{vertices, indices, SharedMaterial().get()});
}

}  // namespace engine
