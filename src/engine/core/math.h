#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>

// Space is left-handed: +X right, +Y up, +Z forward. Lengths are metres and angles degrees.
// Vectors start as zero, rotations and matrices as identity.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Quat = glm::quat;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

constexpr float Clamp01(float value) { return value < 0 ? 0 : value > 1 ? 1 : value; }

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the two, from 0 to 1; 0 when they are equal.
float InverseLerp(float from, float to, float value);
/// `value` wrapped into [0, length).
float Repeat(float value, float length);
/// `value` bounced between 0 and `length`.
float PingPong(float value, float length);
/// The shortest signed turn between two angles, in (-180, 180].
float DeltaAngle(float from, float to);
/// Equal but for rounding.
bool Approximately(float a, float b);

/// The unit vector, or zero for a vector too short to have a direction.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);
inline float LengthSquared(Vec3 v) { return glm::dot(v, v); }
Vec3 ClampLength(Vec3 v, float maxLength);
Vec3 ProjectOnPlane(Vec3 v, Vec3 normal);
/// From 0 to 180; 0 when either vector is zero.
float Angle(Vec3 a, Vec3 b);
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

/// Steps towards `target` by at most `maxStep` and never past it.
float MoveTowards(float current, float target, float maxStep);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep);

/// A critically damped spring that arrives in about `smoothTime`. The caller keeps `velocity` between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float seconds);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float maxSpeed, float seconds);
/// The same for an angle, which takes the short way round.
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed, float seconds);

/// Turns about Z, then X, then Y. A positive yaw turns right, a positive pitch looks down.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) { return Euler(Vec3(x, y, z)); }
/// The inverse of `Euler`, each angle in [0, 360).
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// Points +Z along `forward` with +Y as near to `up` as can be; identity for a zero `forward`.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat FromToRotation(Vec3 from, Vec3 to);
float Angle(Quat a, Quat b);
/// Both take the short way round and clamp `t`.
Quat Lerp(const Quat& from, const Quat& to, float t);
Quat Slerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat current, Quat target, float maxDegrees);

/// Scales, then turns, then moves.
Mat4 Trs(Vec3 position, Quat rotation, Vec3 scale);
inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) { return Vec3(matrix * Vec4(point, 1)); }
inline Vec3 TransformVector(const Mat4& matrix, Vec3 vector) { return Vec3(matrix * Vec4(vector, 0)); }

/// Smooth, repeatable noise between 0 and 1 with features about one unit across.
float PerlinNoise(float x, float y);

/// A half-line. `direction` is a unit vector.
struct Ray {
  Ray() = default;
  Ray(Vec3 origin, Vec3 direction) : origin(origin), direction(Normalized(direction)) {}
  Vec3 PointAt(float distance) const { return origin + direction * distance; }

  Vec3 origin;
  Vec3 direction = kForward;
};

/// A rectangle by its bottom left corner. In content: [x, y, width, height].
struct Rect {
  Vec2 Max() const { return position + size; }
  Vec2 Center() const { return position + size * 0.5f; }
  bool Contains(Vec2 p) const { return p.x >= position.x && p.y >= position.y && p.x < Max().x && p.y < Max().y; }
  bool operator==(const Rect&) const = default;

  Vec2 position;
  Vec2 size;
};

/// An axis-aligned box. The default one is empty and becomes whatever it first encapsulates.
struct Bounds {
  static Bounds FromCenter(Vec3 center, Vec3 size) { return {center - size * 0.5f, center + size * 0.5f}; }

  bool IsEmpty() const { return min.x > max.x; }
  Vec3 Center() const { return IsEmpty() ? Vec3() : (min + max) * 0.5f; }
  Vec3 Size() const { return IsEmpty() ? Vec3() : max - min; }
  Vec3 Extents() const { return Size() * 0.5f; }
  bool Contains(Vec3 point) const;
  bool Intersects(const Bounds& other) const;
  void Encapsulate(Vec3 point);
  void Encapsulate(const Bounds& other);
  /// The box around this one once `matrix` has moved it.
  Bounds Transformed(const Mat4& matrix) const;

  Vec3 min{kInfinity};
  Vec3 max{-kInfinity};
};

}  // namespace engine
