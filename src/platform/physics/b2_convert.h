#pragma once
// Private: conversions between our vectors and Box2D's.
#include <box2d/b2_math.h>

#include "engine/math.h"

namespace physics {

inline b2Vec2 toB2(engine::Vec2 v) { return {v.x, v.y}; }
inline engine::Vec2 toVec(const b2Vec2& v) { return {v.x, v.y}; }

}  // namespace physics
