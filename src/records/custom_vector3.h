#pragma once
// A 3-vector as custom levels store it: a value type of three floats, stored inline in its owner.
#include "engine/math.h"

struct CustomVector3 {
  float X = 0;
  float Y = 0;
  float Z = 0;

  constexpr CustomVector3() = default;
  constexpr CustomVector3(float x, float y, float z) : X(x), Y(y), Z(z) {}
  constexpr explicit CustomVector3(engine::Vec3 v) : X(v.x), Y(v.y), Z(v.z) {}

  constexpr engine::Vec3 ToVector3() const { return {X, Y, Z}; }
  constexpr bool operator==(const CustomVector3&) const = default;
};
