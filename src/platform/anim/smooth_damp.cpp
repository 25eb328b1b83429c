#include "anim/smooth_damp.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"

namespace anim {
namespace {

// The shortest smoothing time: below it the spring's rate 2 / smoothTime would blow up.
constexpr float kMinSmoothTime = 0.0001f;

// The damped spring x'' = -w^2 x - 2 w x' with w = 2 / smoothTime, stepped with an exact-ish
// decay factor exp(-w dt) (its Taylor form, good for any step).
struct Spring {
  float omega;
  float decay;
  Spring(float smoothTime, float dt) {
    omega = 2.0f / std::max(kMinSmoothTime, smoothTime);
    float x = omega * dt;
    decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  }
};

bool usable(float smoothTime, float maxSpeed, float dt) {
  if (std::isnan(smoothTime) || std::isnan(maxSpeed) || !std::isfinite(dt)) {
    engine::log::warnOnce("smooth-damp-nan", "Smoothing with a time or speed that is not a number is skipped");
    return false;
  }
  return dt > 0;
}

// Works on any vector type with +, -, * float and a dot product; `passed(original, out)` tells
// whether the step went too far.
template <class V, class Dot, class Passed>
V damp(V current, V target, V& velocity, float smoothTime, float maxSpeed, float dt, Dot dot, Passed passed) {
  Spring s(smoothTime, dt);
  V original = target;
  // Cap the distance the spring pulls across, which caps the speed.
  V change = current - target;
  float maxChange = maxSpeed * std::max(kMinSmoothTime, smoothTime);
  float sq = dot(change, change);
  if (sq > maxChange * maxChange) change = change * (maxChange / std::sqrt(sq));
  target = current - change;
  V temp = (velocity + change * s.omega) * dt;
  velocity = (velocity - temp * s.omega) * s.decay;
  V out = target + (change + temp) * s.decay;
  // Never pass the target: stop on it.
  if (passed(original, out)) {
    out = original;
    velocity = velocity * 0.0f;
  }
  return out;
}

// The default rule: the step went beyond the target, seen from where it started.
template <class V, class Dot>
auto beyond(V current, Dot dot) {
  return [current, dot](V original, V out) { return dot(original - current, out - original) > 0; };
}

}  // namespace

float smoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime,
                 Overshoot overshoot) {
  if (!usable(smoothTime, maxSpeed, deltaTime)) return current;
  if (!std::isfinite(current) || !std::isfinite(target) || !std::isfinite(velocity)) {
    engine::log::warnOnce("smooth-damp-value-nan", "Smoothing a value that is not a number is skipped");
    return current;
  }
  auto dot = [](float a, float b) { return a * b; };
  if (overshoot == Overshoot::RisingBeyond)
    return damp(current, target, velocity, smoothTime, maxSpeed, deltaTime, dot,
                [current](float original, float out) { return (original - current > 0) == (out > original); });
  return damp(current, target, velocity, smoothTime, maxSpeed, deltaTime, dot, beyond(current, dot));
}

engine::Vec2 smoothDamp(engine::Vec2 current, engine::Vec2 target, engine::Vec2& velocity, float smoothTime,
                        float maxSpeed, float deltaTime) {
  if (!usable(smoothTime, maxSpeed, deltaTime)) return current;
  if (!engine::isFinite(current) || !engine::isFinite(target) || !engine::isFinite(velocity)) {
    engine::log::warnOnce("smooth-damp-value-nan", "Smoothing a value that is not a number is skipped");
    return current;
  }
  auto dot = [](engine::Vec2 a, engine::Vec2 b) { return engine::dot(a, b); };
  return damp(current, target, velocity, smoothTime, maxSpeed, deltaTime, dot, beyond(current, dot));
}

engine::Vec3 smoothDamp(engine::Vec3 current, engine::Vec3 target, engine::Vec3& velocity, float smoothTime,
                        float maxSpeed, float deltaTime) {
  if (!usable(smoothTime, maxSpeed, deltaTime)) return current;
  auto finite = [](engine::Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); };
  if (!finite(current) || !finite(target) || !finite(velocity)) {
    engine::log::warnOnce("smooth-damp-value-nan", "Smoothing a value that is not a number is skipped");
    return current;
  }
  auto dot = [](engine::Vec3 a, engine::Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; };
  return damp(current, target, velocity, smoothTime, maxSpeed, deltaTime, dot, beyond(current, dot));
}

}  // namespace anim
