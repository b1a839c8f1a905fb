/*
 * Implements the engine's scalar, vector, rotation and box arithmetic on top of glm. The functions
 * keep no state; the springs change only the velocity that the caller passes in. Degenerate input
 * is mostly settled in a few places: `Normalized` turns very short vectors into zero, which the
 * rotation builders test for, and `Repeat` does the wrapping for the angle functions.
 */
#include "engine/core/math.h"

#include <stb_perlin.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kTiny = 1e-5f;

// Crosses with X unless `unit` lies within about 26 degrees of it, and then with Y, so the product
// is never too short to normalize.
Vec3 AnyPerpendicular(Vec3 unit) { return Normalized(glm::cross(std::abs(unit.x) < 0.9f ? kRight : kUp, unit)); }

float WrapDegrees(float radians) {
  const float degrees = Repeat(radians * kRadToDeg, 360);
  // Rounding must not turn an angle of zero into one of almost a full turn.
  return degrees > 359.9999f ? 0 : degrees;
}

// `decay` approximates exp(-x), and capping `change` limits the speed. From 0 to 10 at rest, with
// a smooth time of 1, no speed limit and a step of 0.5: omega is 2, x is 1, decay about 0.368, and
// the result about 2.63 with a velocity of about 7.37.
template <class T>
T Damp(T current, T target, T& velocity, float smoothTime, float maxSpeed, float seconds) {
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2 / smoothTime;
  const float x = omega * seconds;
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);

  T change = current - target;
  const float distance = glm::length(change);
  if (distance > maxSpeed * smoothTime) change *= maxSpeed * smoothTime / distance;

  const T pull = (velocity + omega * change) * seconds;
  velocity = (velocity - omega * pull) * decay;
  const T result = current - change + (change + pull) * decay;
  // A positive product means that the step went past the target; it then stops there, so the
  // spring does not swing back.
  if (glm::dot(target - current, result - target) <= 0) return result;
  velocity = T(0);
  return target;
}

}  // namespace

float InverseLerp(float from, float to, float value) { return from == to ? 0 : Clamp01((value - from) / (to - from)); }

// Rounding down makes negative values wrap upwards: -30 in a length of 360 gives 330.
float Repeat(float value, float length) {
  if (length <= 0) return 0;
  const float wrapped = value - std::floor(value / length) * length;
  // A tiny negative value can round to exactly `length`, which is outside the range, and becomes
  // 0.
  return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

// For 5 and a length of 3, `Repeat` gives 5 within 6, and 3 - |5 - 3| is 1.
float PingPong(float value, float length) { return length - std::abs(Repeat(value, length * 2) - length); }

// From 10 to 350 the wrapped difference is 340, which becomes -20.
float DeltaAngle(float from, float to) {
  const float delta = Repeat(to - from, 360);
  return delta > 180 ? delta - 360 : delta;
}

// The tolerance is relative, so close to zero it all but vanishes: 0 and 1e-7 are not equal.
bool Approximately(float a, float b) {
  return std::abs(a - b) <= std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::min());
}

Vec2 Normalized(Vec2 v) { return Vec2(Normalized(Vec3(v, 0))); }

Vec3 Normalized(Vec3 v) {
  const float length = glm::length(v);
  return length > kTiny ? v / length : Vec3();
}

Vec3 ClampLength(Vec3 v, float maxLength) { return glm::length(v) > maxLength ? Normalized(v) * maxLength : v; }

Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) {
  const Vec3 unit = Normalized(normal);
  return v - unit * glm::dot(v, unit);
}

// Neither vector has to be of unit length, and atan2 stays accurate near 0 and 180 degrees, where
// an arc cosine would not.
float Angle(Vec3 a, Vec3 b) {
  if (a == Vec3() || b == Vec3()) return 0;
  return std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)) * kRadToDeg;
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
  return glm::dot(axis, glm::cross(from, to)) < 0 ? -Angle(from, to) : Angle(from, to);
}

float MoveTowards(float current, float target, float maxStep) {
  return std::abs(target - current) <= maxStep ? target : current + (target < current ? -maxStep : maxStep);
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep) {
  const float distance = glm::distance(current, target);
  // A negative `maxStep` moves away from the target; the test for zero keeps that case from
  // dividing by zero.
  return distance == 0 || distance <= maxStep ? target : current + (target - current) * (maxStep / distance);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float seconds) {
  return Damp(current, target, velocity, smoothTime, maxSpeed, seconds);
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float maxSpeed, float seconds) {
  return Damp(current, target, velocity, smoothTime, maxSpeed, seconds);
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed, float seconds) {
  // Moves the target to within half a turn of `current`, so the result is not wrapped: from 350
  // towards 10 it heads for 370.
  return Damp(current, current + DeltaAngle(current, target), velocity, smoothTime, maxSpeed, seconds);
}

Quat Euler(Vec3 degrees) {
  return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 EulerAngles(Quat rotation) {
  const Mat3 m = glm::mat3_cast(rotation);
  // The third column is where +Z ends up, and `level` is its horizontal length. Being never
  // negative, it keeps the pitch between -90 and 90 before wrapping.
  const float level = std::hypot(m[2].x, m[2].z);
  const float pitch = WrapDegrees(std::atan2(-m[2].y, level));
  // Looking straight up or down, yaw and roll are the same turn: all of it counts as yaw.
  if (level < 1e-3f) return {pitch, WrapDegrees(std::atan2(-m[0].z, m[0].x)), 0};
  return {pitch, WrapDegrees(std::atan2(m[2].x, m[2].z)), WrapDegrees(std::atan2(m[0].y, m[1].y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
  const Vec3 unit = Normalized(axis);
  return unit == Vec3() ? Quat() : glm::angleAxis(degrees * kDegToRad, unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  if (z == Vec3()) return {};
  const Vec3 x = Normalized(glm::cross(up, z));
  // `up` is zero or parallel to `forward`, so it cannot settle the roll, and the shortest turn is
  // taken.
  if (x == Vec3()) return FromToRotation(kForward, z);
  return glm::normalize(glm::quat_cast(Mat3(x, glm::cross(z, x), z)));
}

// The unnormalized quaternion (1 + cosine, cross product) already points at half the angle, so no
// trigonometry is needed. For opposite vectors both parts vanish, hence the half turn about any
// perpendicular axis. A zero vector gives identity.
Quat FromToRotation(Vec3 from, Vec3 to) {
  const Vec3 a = Normalized(from);
  const Vec3 b = Normalized(to);
  const float cosine = glm::dot(a, b);
  if (cosine < -0.999999f) return AngleAxis(180, AnyPerpendicular(a));
  return glm::normalize(Quat(1 + cosine, glm::cross(a, b)));
}

float Angle(Quat a, Quat b) {
  const Quat turn = glm::conjugate(a) * b;
  // A quaternion and its negative are the same rotation; the absolute value picks the turn of at
  // most 180 degrees.
  return 2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * kRadToDeg;
}

Quat Lerp(const Quat& from, const Quat& to, float t) {
  const Quat nearer = glm::dot(from, to) < 0 ? -to : to;
  return glm::normalize(from * (1 - Clamp01(t)) + nearer * Clamp01(t));
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

Quat RotateTowards(Quat current, Quat target, float maxDegrees) {
  const float angle = Angle(current, target);
  return angle <= maxDegrees || angle == 0 ? target : Slerp(current, target, maxDegrees / angle);
}

Mat4 Trs(Vec3 position, Quat rotation, Vec3 scale) {
  const Mat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

float PerlinNoise(float x, float y) { return Clamp01(0.5f + 0.5f * stb_perlin_noise3(x, y, 0, 0, 0, 0)); }

// Treats the point as a box of no size, so points on the faces count as inside.
bool Bounds::Contains(Vec3 point) const { return Intersects({point, point}); }

bool Bounds::Intersects(const Bounds& other) const {
  return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
}

void Bounds::Encapsulate(Vec3 point) { Encapsulate(Bounds{point, point}); }

// An empty box needs no special case, since its infinities lose every comparison with finite
// corners.
void Bounds::Encapsulate(const Bounds& other) {
  min = glm::min(min, other.min);
  max = glm::max(max, other.max);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
  // Without this an empty box, whose centre and size read as zero, would become a point at the
  // matrix's position.
  if (IsEmpty()) return {};
  // Absolute axes add up how far each side reaches along each world axis: a cube of side 2 turned
  // 45 degrees about Y becomes about 2.83 wide and deep, and stays 2 high.
  const Mat3 reach(glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])), glm::abs(Vec3(matrix[2])));
  return FromCenter(TransformPoint(matrix, Center()), reach * Size());
}

}  // namespace engine
