/*
 * Animates one value from a start to an end and passes each result to a setter. The overloads of
 * mix, sum and finite let the template treat the four value types alike. begin() settles both
 * ends, and render() then only blends between them, so it relies on begin() having succeeded.
 */
#pragma once
// Internal: a tween of one value (float, Vec2, Vec3 or Color) written through a setter.
#include <cmath>
#include <concepts>
#include <functional>
#include <string>
#include <type_traits>

#include "engine/log.h"
#include "engine/math.h"
#include "tween/tween_core.h"

namespace tween {

// The value types a tween can animate.
template <class T>
concept Tweenable = std::same_as<T, float> || std::same_as<T, engine::Vec2> || std::same_as<T, engine::Vec3> ||
                    std::same_as<T, engine::Color>;

namespace detail {

inline float mix(float a, float b, float t) { return a + (b - a) * t; }
inline engine::Vec2 mix(engine::Vec2 a, engine::Vec2 b, float t) { return a + (b - a) * t; }
inline engine::Vec3 mix(engine::Vec3 a, engine::Vec3 b, float t) { return a + (b - a) * t; }
inline engine::Color mix(engine::Color a, engine::Color b, float t) { return engine::lerp(a, b, t); }

inline float sum(float a, float b) { return a + b; }
inline engine::Vec2 sum(engine::Vec2 a, engine::Vec2 b) { return a + b; }
inline engine::Vec3 sum(engine::Vec3 a, engine::Vec3 b) { return a + b; }
inline engine::Color sum(engine::Color a, engine::Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }

inline bool finite(float v) { return std::isfinite(v); }
inline bool finite(engine::Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
inline bool finite(engine::Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
inline bool finite(engine::Color c) {
  return std::isfinite(c.r) && std::isfinite(c.g) && std::isfinite(c.b) && std::isfinite(c.a);
}

template <Tweenable T>
class ValueTween : public TweenCore {
 public:
  std::function<T()> getter;              // read when the tween begins, unless `from` is given
  std::function<void(const T&)> setter;   // every update
  T from{};
  T to{};
  bool hasFrom = false;
  bool relative = false;  // `to` is an offset from the start value

  // The start is checked only when it was given, since otherwise it has yet to be read. A missing
  // getter is not refused here; begin() reports it.
  bool settingsValid() const override {
    return TweenCore::settingsValid() && finite(to) && (!hasFrom || finite(from)) && static_cast<bool>(setter);
  }

 protected:
  bool begin() override {
    if (!hasFrom) {
      if (!getter) {
        engine::log::warnOnce("tween-no-getter", "A tween from the current value has no getter; it does nothing");
        return false;
      }
      from = getter();
    }
    // With from 2 and to 3 the end becomes 5. The offset is overwritten by the sum, so begin()
    // must run only once per tween.
    if (relative) to = sum(from, to);
    // Needed besides settingsValid(): the getter's value was unknown then, and adding two finite
    // floats can overflow to infinity.
    if (!finite(from) || !finite(to)) {
      engine::log::warnOnce("tween-nan-start",
                            "A tween's start or end value is not a number; the tween does nothing");
      return false;
    }
    return true;
  }

  // From 10 to 20, a progress of 0.25 sets 12.5. For floats and vectors mix does not clamp, so a
  // progress of 1.1 sets 21.
  void render(int loop, double pos) override { setter(mix(from, to, progress(loop, pos))); }
};

}  // namespace detail
}  // namespace tween
