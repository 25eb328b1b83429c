#pragma once
// Tweens of a transform's pose. Each is guarded by the transform's object and named for what it
// moves ("position", "localPosition", "localScale", "localAngle"), so a new one on the same
// transform and value replaces the running one, and tween::kill(&transform) stops them all.
#include "engine/transform.h"
#include "tween/tween.h"

namespace tween {

Tween move(engine::Transform& t, engine::Vec3 end, float duration);         // world position
Tween moveLocal(engine::Transform& t, engine::Vec3 end, float duration);    // local position
Tween scaleLocal(engine::Transform& t, engine::Vec3 end, float duration);   // local scale
Tween rotateLocal(engine::Transform& t, float degrees, float duration);     // local z angle

}  // namespace tween
