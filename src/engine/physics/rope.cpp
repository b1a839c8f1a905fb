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

/// A rope up to this many times as long as its span is nearly taut, and still lies in one bow, held the more firmly
/// the tighter it is; a slacker one hangs and swings freely.
constexpr float kBowedSlack = 1.25f;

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

float Rope::Reach::Length() const { return std::max(reeled, Span() * kTautSlack); }

float Rope::Reach::Room() const {
  const float span = Span();
  return std::sqrt(std::max(Length() * Length() - span * span, 0.0f)) / 2;
}

float Rope::Reach::Tautness() const {
  const float span = Span();
  return span < 1e-4f ? 0 : Clamp01((kBowedSlack - reeled / span) / (kBowedSlack - 1));
}

void Rope::Update() {
  if (!start || !end) return;
  if (points.empty()) Straighten();
  const Reach was{points.front(), points.back(), laidOut};
  const Reach is{start->Position(), end->Position(), length};
  const int substeps = std::clamp(static_cast<int>(std::ceil(Time::Delta() / kSubstep)), 1, kMaxSubsteps);
  for (int i = 1; i <= substeps; ++i) {
    const float t = static_cast<float>(i) / substeps;
    const Reach between{Lerp(was.from, is.from, t), Lerp(was.to, is.to, t), Lerp(was.reeled, is.reeled, t)};
    Swing(std::min(Time::Delta() / substeps, kSubstep), between);
  }
  ShapeTube();
}

void Rope::Straighten() {
  for (int i = 0; i <= segments; ++i) {
    points.push_back(Lerp(start->Position(), end->Position(), static_cast<float>(i) / segments));
  }
  velocities.assign(points.size(), {});
  laidOut = length;
}

void Rope::Swing(float seconds, const Reach& reach) {
  Carry({points.front(), points.back(), laidOut}, reach);
  const Vec3 fall = Physics::Gravity() * seconds;
  const float kept = std::pow(1 - Clamp01(damping), seconds);
  const std::size_t last = points.size() - 1;
  for (std::size_t i = 0; i <= last; ++i) {
    const Vec3 carried = points[i];
    points[i] += (velocities[i] * kept + fall) * seconds;
    velocities[i] = carried;  // Until the constraints have said where it ends up.
  }
  Tighten(reach);
  Bow(reach);
  laidOut = reach.reeled;
  for (std::size_t i = 0; i <= last; ++i) velocities[i] = seconds > 0 ? (points[i] - velocities[i]) / seconds : Vec3();
}

void Rope::Carry(const Reach& before, const Reach& after) {
  const Vec3 was = before.to - before.from;
  const Vec3 is = after.to - after.from;
  const float wasSpan = glm::length(was);
  const float isSpan = glm::length(is);
  if (wasSpan < 1e-4f || isSpan < 1e-4f) {
    for (Vec3& point : points) point += (after.from - before.from) * kCarried;
    return;
  }
  // Turned with the line between the ends and stretched along it, so that a rope paying out lengthens evenly along its
  // whole length. Sideways it spreads only as far as its room to bow allows: a slack loop pulled out straightens,
  // where stretching it with the span blew it up to many times its length, and the pull back set it ringing.
  const float stretch = isSpan / wasSpan;
  const float room = before.Room();
  const float spread = room > 1e-6f ? std::min(stretch, after.Room() / room) : stretch;
  const Vec3 along = is / isSpan;
  const Quat turn = FromToRotation(was, is);
  for (Vec3& point : points) {
    const Vec3 turned = turn * (point - before.from);
    const float ahead = glm::dot(turned, along);
    point = Lerp(point, after.from + along * ahead * stretch + (turned - along * ahead) * spread, kCarried);
  }
}

void Rope::Tighten(const Reach& reach) {
  const std::size_t last = points.size() - 1;
  const float link = reach.Length() / last;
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
      points[i] = Tethered(Tethered(points[i], reach.to, link * (last - i)), reach.from, link * i);
    }
    points.back() = reach.to;
  }
}

void Rope::Bow(const Reach& reach) {
  // A few passes over the links leave a taut rope soft to bends that come and go along it, and to points that bunch
  // or fold back along it, so a rope paying out rang in an S or a wave instead of lying in one sag. Tension would
  // even those out at once: a taut rope keeps its points evenly spread over the span, and of their offsets from the
  // straight line only the share that bows it once, as a sine, no deeper than its length leaves room for.
  const float share = reach.Tautness();
  if (share <= 0) return;
  const float span = reach.Span();
  const Vec3 along = (reach.to - reach.from) / span;
  const std::size_t last = points.size() - 1;
  const auto bend = [&](std::size_t i) { return std::sin(kPi * static_cast<float>(i) / last); };
  Vec3 depth{};
  float weight = 0;
  for (std::size_t i = 1; i < last; ++i) {
    const Vec3 out = points[i] - reach.from;
    depth += (out - along * glm::dot(out, along)) * bend(i);
    weight += bend(i) * bend(i);
  }
  if (weight <= 0) return;
  // A sine bow this deep is about as long as the rope.
  depth = ClampLength(depth / weight, 2 / kPi * std::sqrt(span * (reach.Length() - span)));
  for (std::size_t i = 1; i < last; ++i) {
    const Vec3 bowed = reach.from + along * (span * i / last) + depth * bend(i);
    points[i] = Lerp(points[i], bowed, share);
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
