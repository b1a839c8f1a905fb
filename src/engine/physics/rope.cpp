#include "engine/physics/rope.h"

#include "engine/assets/json.h"
#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"

namespace engine {
namespace {

constexpr float kSubstep = 1.0f / 120;
constexpr int kMaxSubsteps = 8;
constexpr int kPasses = 2;
/// A stretched rope is this much longer than the straight line, which lets it sag by a twentieth of that line.
constexpr float kTautSlack = 1.007f;
/// The share of its ends' movement that the rope makes along with them. The rest is what sets it swinging; with much
/// more of that, a claw at full speed would crack it like a whip.
constexpr float kCarried = 0.85f;
constexpr int kSides = 8;

/// Where `point` goes when the line from `from` to `to` moves to `newFrom`-`newTo`, as if it were drawn on it: turned
/// and scaled with it, so that a rope paying out lengthens evenly along its whole length.
Vec3 CarriedAlong(Vec3 point, Vec3 from, Vec3 to, Vec3 newFrom, Vec3 newTo) {
  const Vec3 before = to - from;
  const Vec3 after = newTo - newFrom;
  const float length = glm::length(before);
  if (length < 1e-4f || glm::length(after) < 1e-4f) return point + (newFrom - from);
  return newFrom + FromToRotation(before, after) * (point - from) * (glm::length(after) / length);
}

/// Pulls `point` to within `reach` of `anchor`.
Vec3 Tethered(Vec3 point, Vec3 anchor, float reach) { return anchor + ClampLength(point - anchor, reach); }

std::vector<std::uint32_t> TubeTriangles(int segments) {
  constexpr std::uint32_t kRing = kSides + 1;
  std::vector<std::uint32_t> indices;
  for (int ring = 0; ring < segments; ++ring) {
    for (int side = 0; side < kSides; ++side) {
      const std::uint32_t at = ring * kRing + side;
      indices.insert(indices.end(), {at, at + 1, at + kRing, at + 1, at + kRing + 1, at + kRing});
    }
  }
  return indices;
}

}  // namespace

void Rope::Describe(Fields& fields) {
  fields("start", start);
  fields("end", end);
  fields("length", length);
  fields("radius", radius);
  fields("segments", segments);
  fields("damping", damping);
}

void Rope::OnContentRead() {
  if (segments < 2 || segments > 200) throw ContentError("a rope has from 2 to 200 segments");
}

void Rope::OnEnable() {
  points.clear();
  updates = Engine::On(Phase::Effects).Add(this, &Rope::Update);
}

void Rope::OnDisable() { updates.Dispose(); }

void Rope::Update() {
  if (!start || !end) return;
  if (points.empty()) Straighten();
  const Vec3 from = points.front();
  const Vec3 to = points.back();
  const int substeps = std::clamp(static_cast<int>(std::ceil(Time::Delta() / kSubstep)), 1, kMaxSubsteps);
  for (int i = 1; i <= substeps; ++i) {
    const float t = static_cast<float>(i) / substeps;
    Swing(std::min(Time::Delta() / substeps, kSubstep), Lerp(from, start->Position(), t), Lerp(to, end->Position(), t));
  }
  ShapeTube();
}

void Rope::Straighten() {
  for (int i = 0; i <= segments; ++i) {
    points.push_back(Lerp(start->Position(), end->Position(), static_cast<float>(i) / segments));
  }
  velocities.assign(points.size(), {});
}

void Rope::Swing(float seconds, Vec3 from, Vec3 to) {
  const Vec3 oldFrom = points.front();
  const Vec3 oldTo = points.back();
  const Vec3 fall = Physics::Gravity() * seconds;
  const float kept = std::pow(1 - Clamp01(damping), seconds);
  const std::size_t last = points.size() - 1;
  for (std::size_t i = 0; i <= last; ++i) {
    const Vec3 carried = Lerp(points[i], CarriedAlong(points[i], oldFrom, oldTo, from, to), kCarried);
    points[i] = carried + (velocities[i] * kept + fall) * seconds;
    velocities[i] = carried;  // Until the constraints have said where it ends up.
  }
  Tighten(from, to);
  for (std::size_t i = 0; i <= last; ++i) velocities[i] = seconds > 0 ? (points[i] - velocities[i]) / seconds : Vec3();
}

void Rope::Tighten(Vec3 from, Vec3 to) {
  const std::size_t last = points.size() - 1;
  const float link = std::max(length, glm::distance(from, to) * kTautSlack) / last;
  for (int pass = 0; pass < kPasses; ++pass) {
    for (std::size_t i = 0; i < last; ++i) {
      const Vec3 apart = points[i + 1] - points[i];
      // A rope pulls and never pushes. Links pushed apart as well, so that a rope paying out behind a claw, whose
      // points lag and crowd, buckled into a zig-zag.
      if (glm::length(apart) <= link) continue;
      const Vec3 excess = (apart - Normalized(apart) * link) / 2.0f;
      points[i] += excess;
      points[i + 1] -= excess;
    }
    // Links alone pass a pull on too slowly; tying each point to both ends as well is what keeps the rope stiff.
    for (std::size_t i = 0; i <= last; ++i) {
      points[i] = Tethered(Tethered(points[i], to, link * (last - i)), from, link * i);
    }
    points.back() = to;
  }
}

void Rope::ShapeTube() {
  auto* renderer = GetNode()->Get<MeshRenderer>();
  if (!renderer) return;
  if (!tube) tube = std::make_shared<Mesh>();
  if (tube->vertices.size() != points.size() * (kSides + 1)) tube->submeshes = {TubeTriangles(points.size() - 1)};
  tube->vertices.clear();
  tube->normals.clear();
  tube->uvs[0].clear();

  float remaining = 0;
  for (std::size_t i = 1; i < points.size(); ++i) remaining += glm::distance(points[i - 1], points[i]);
  const Mat4 toLocal = GetNode()->WorldToLocal();
  Quat frame = GetNode()->Rotation();
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Vec3 next = points[std::min(i + 1, points.size() - 1)];
    // Each ring is the last one turned as little as can be, so the tube never twists.
    frame = FromToRotation(frame * kForward, next - points[i > 0 ? i - 1 : 0]) * frame;
    AddRing(toLocal, points[i], frame, remaining);
    remaining -= glm::distance(points[i], next);
  }
  tube->Apply();
  renderer->SetSharedMesh(tube);
}

void Rope::AddRing(const Mat4& toLocal, Vec3 center, Quat frame, float v) {
  const Vec3 middle = TransformPoint(toLocal, center);
  const Vec3 right = TransformVector(toLocal, frame * kRight * radius);
  const Vec3 up = TransformVector(toLocal, frame * kUp * radius);
  for (int side = 0; side <= kSides; ++side) {
    const float u = static_cast<float>(side) / kSides;
    const Vec3 out = right * std::cos(2 * kPi * u) + up * std::sin(2 * kPi * u);
    tube->vertices.push_back(middle + out);
    tube->normals.push_back(Normalized(out));
    tube->uvs[0].emplace_back(u, v, 0, 0);
  }
}

void RopeCursor::ChangeLength(float length) { GetRope().length = std::max(length, 0.0f); }

float RopeCursor::Length() const { return GetRope().length; }

Rope& RopeCursor::GetRope() const { return *Ref<Rope>(GetNode()->Get<Rope>()); }

}  // namespace engine
