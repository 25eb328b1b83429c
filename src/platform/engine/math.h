/*
 * Supplies header-only arithmetic for 2D points, colours, angles and transforms. Angles are in
 * degrees at every interface, and kDegToRad converts them just before a trigonometric call. Affine
 * builds, chains and inverts the transforms that map points, while Quat only carries a turn about
 * z. Degenerate input gets a fixed answer instead of a division by almost nothing: a tiny vector
 * normalizes to zero and a singular matrix inverts to the identity.
 */
#pragma once
// Small value types shared by every platform module: vectors, colours, angle helpers.
#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
  constexpr Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
  constexpr Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
  // Compares the floats exactly, with no tolerance, so a vector holding a NaN is unequal even to
  // itself.
  constexpr bool operator==(const Vec2&) const = default;
  float length() const { return std::sqrt(x * x + y * y); }
  constexpr float sqrLength() const { return x * x + y * y; }
  // Unit vector, or zero for a zero (or tiny) vector.
  Vec2 normalized() const {
    float l = length();
    return l > 1e-5f ? Vec2{x / l, y / l} : Vec2{};
  }
};
constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }
constexpr float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
// The z part of the 3D cross product: positive when b lies counter-clockwise of a, as (1, 0) and
// (0, 1) give 1, and 0 when the two are parallel.
constexpr float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
inline float distance(Vec2 a, Vec2 b) { return (a - b).length(); }
// Rotates v by an angle in degrees (counter-clockwise).
inline Vec2 rotate(Vec2 v, float degrees) {
  float r = degrees * kDegToRad, c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  // Not explicit, so a Vec2 can be passed where a Vec3 is expected, with z at 0.
  constexpr Vec3(Vec2 v, float z_ = 0) : x(v.x), y(v.y), z(z_) {}
  constexpr Vec2 xy() const { return {x, y}; }
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr bool operator==(const Vec3&) const = default;
  float length() const { return std::sqrt(x * x + y * y + z * z); }
};

// Rotation about z as a quaternion (x, y, z, w), the form replay curves store.
struct Quat {
  float x = 0, y = 0, z = 0, w = 1;
  static Quat fromAngle(float degrees) {
    // A quaternion holds half the turn: 90 degrees is stored as sin 45 in z and cos 45 in w, about
    // 0.707 each.
    float h = degrees * kDegToRad * 0.5f;
    return {0, 0, std::sin(h), std::cos(h)};
  }
  // Doubles the half angle back without wrapping it, so fromAngle(270) reads back as about 270,
  // not -90.
  float angle() const { return 2.0f * std::atan2(z, w) * kRadToDeg; }
};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr bool operator==(const Color&) const = default;
  // Channels are scaled but not clamped: 51 gives 0.2, and 510 would give 2.
  static constexpr Color rgb255(int r, int g, int b, int a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }
  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
};
inline Color lerp(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
// As in the other overloads, t is not clamped: 1.5 between 10 and 20 gives 25.
constexpr float lerp(float a, float b, float t) { return a + (b - a) * t; }
inline Vec2 lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
// A NaN fails both comparisons and is returned unchanged.
constexpr float clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

// Wraps an angle in degrees to (-180, 180].
inline float wrapAngle(float degrees) {
  // fmod keeps the sign of its input and leaves a value strictly between -360 and 360, so one
  // correction is enough: 270 becomes -90, -270 becomes 90 and -180 becomes 180.
  float a = std::fmod(degrees, 360.0f);
  if (a > 180.0f) a -= 360.0f;
  if (a <= -180.0f) a += 360.0f;
  return a;
}
// Signed shortest difference b - a in degrees.
inline float deltaAngle(float a, float b) { return wrapAngle(b - a); }

// 2D affine matrix [a c tx; b d ty]: maps local points to world points.
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  static Affine trs(Vec2 t, float degrees, Vec2 s) {
    float r = degrees * kDegToRad, cs = std::cos(r), sn = std::sin(r);
    // The columns are the scaled and rotated axes, so a point is scaled, then rotated, then moved.
    // With t (5, 0), 90 degrees and s (2, 2), the point (1, 0) goes to (2, 0), (0, 2) and at last
    // (5, 2).
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
  }
  // The product applies o first and this matrix second, so the order of the operands matters.
  Affine operator*(const Affine& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
            a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // Leaves out the translation, as directions and offsets need.
  Vec2 applyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  float det() const { return a * d - b * c; }
  // Inverse; a singular matrix gives the identity.
  Affine inverse() const {
    float dt = det();
    if (std::fabs(dt) < 1e-12f) return {};
    float i = 1.0f / dt;
    // The last two terms carry the negated translation through the inverted axes: scale 2 with
    // translation (4, 6) inverts to scale 0.5 with translation (-2, -3).
    return {d * i, -b * i, -c * i, a * i, (c * ty - d * tx) * i, (b * tx - a * ty) * i};
  }
};

inline bool isFinite(float v) { return std::isfinite(v); }
inline bool isFinite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

}  // namespace engine
