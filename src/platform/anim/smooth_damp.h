#pragma once
// Critically damped smoothing toward a moving target: the value glides after the target without
// overshooting it, arriving in about `smoothTime` seconds. `velocity` carries the motion from
// one call to the next (keep it per smoothed value, start at 0). `maxSpeed` caps the speed
// (infinity: no cap). A delta time of 0 or below, or any input that is not a number, returns
// the current value and leaves the velocity as it is.
#include <limits>

#include "engine/math.h"

namespace anim {

constexpr float kNoSpeedLimit = std::numeric_limits<float>::infinity();

// When a step stops on the target (velocity 0). `Beyond`: when it would pass it. `RisingBeyond`
// (the scroll view's elastic return): a step toward a higher target stops when it would pass it;
// any other step (toward a lower or the same target) stops once it is at or below the target.
enum class Overshoot { Beyond, RisingBeyond };

float smoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime,
                 Overshoot overshoot = Overshoot::Beyond);
engine::Vec2 smoothDamp(engine::Vec2 current, engine::Vec2 target, engine::Vec2& velocity, float smoothTime,
                        float maxSpeed, float deltaTime);
engine::Vec3 smoothDamp(engine::Vec3 current, engine::Vec3 target, engine::Vec3& velocity, float smoothTime,
                        float maxSpeed, float deltaTime);

}  // namespace anim
