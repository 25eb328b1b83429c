#pragma once
// Values written the way template fields read them (see engine/fields.h).
#include <nlohmann/json.hpp>

#include "engine/math.h"

namespace ui {

inline nlohmann::json toJson(engine::Vec2 v) { return {v.x, v.y}; }
inline nlohmann::json toJson(engine::Vec3 v) { return {v.x, v.y, v.z}; }
inline nlohmann::json toJson(engine::Color c) { return {c.r, c.g, c.b, c.a}; }

}  // namespace ui
