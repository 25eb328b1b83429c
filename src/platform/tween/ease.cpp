#include "tween/ease.h"

#include <cmath>

namespace tween {
namespace {

float quadIn(float t) { return t * t; }
float cubicIn(float t) { return t * t * t; }
float quartIn(float t) { return t * t * t * t; }
float expoIn(float t) { return t <= 0 ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f)); }
float backIn(float t, float s) { return t * t * ((s + 1.0f) * t - s); }

// Out and in-out forms built from an in curve, the usual mirror constructions.
template <class F> float outOf(F in, float t) { return 1.0f - in(1.0f - t); }
template <class F> float inOutOf(F in, float t) {
  return t < 0.5f ? 0.5f * in(2.0f * t) : 1.0f - 0.5f * in(2.0f - 2.0f * t);
}

// A triangle wave over 2n - 1 half-blinks (up, down, up, ..., up), so it always ends at 1.
float blink(float t, int n) {
  float s = t * static_cast<float>(2 * n - 1);
  float k = std::floor(s);
  float frac = s - k;
  if (k >= static_cast<float>(2 * n - 1)) return 1.0f;
  return static_cast<int>(k) % 2 == 0 ? frac : 1.0f - frac;
}

// The flash variants weight the blink with the time: "in" scales the peaks up toward the end,
// "out" fills the dips in toward the end. Both meet the plain blink (0.5) at t = 0.5.
float flash(Ease e, float t, int n) {
  float f = blink(t, n);
  switch (e) {
    case Ease::FlashIn: return f * t;
    case Ease::FlashOut: return 1.0f - (1.0f - f) * (1.0f - t);
    case Ease::FlashInOut:
      return t < 0.5f ? f * 2.0f * t : 1.0f - (1.0f - f) * (2.0f - 2.0f * t);
    default: return f;
  }
}

}  // namespace

float evaluate(Ease e, float t, float param) {
  if (!(t > 0)) return 0.0f;  // NaN reads as the start
  if (t >= 1) return 1.0f;
  float back = param < 0 ? ease::kBackOvershoot : param;
  int blinks = static_cast<int>(std::lround(param < 0 ? ease::kFlashCount : param));
  if (blinks < 1) blinks = 1;
  // The back in-out curve uses a larger overshoot so that each half overshoots like a full curve.
  float backInOut = back * 1.525f;
  switch (e) {
    case Ease::Linear: return t;
    case Ease::QuadIn: return quadIn(t);
    case Ease::QuadOut: return outOf(quadIn, t);
    case Ease::QuadInOut: return inOutOf(quadIn, t);
    case Ease::CubicIn: return cubicIn(t);
    case Ease::CubicOut: return outOf(cubicIn, t);
    case Ease::CubicInOut: return inOutOf(cubicIn, t);
    case Ease::QuartIn: return quartIn(t);
    case Ease::QuartOut: return outOf(quartIn, t);
    case Ease::QuartInOut: return inOutOf(quartIn, t);
    case Ease::ExpoIn: return expoIn(t);
    case Ease::ExpoOut: return outOf(expoIn, t);
    case Ease::ExpoInOut: return inOutOf(expoIn, t);
    case Ease::BackIn: return backIn(t, back);
    case Ease::BackOut: return outOf([back](float x) { return backIn(x, back); }, t);
    case Ease::BackInOut: return inOutOf([backInOut](float x) { return backIn(x, backInOut); }, t);
    case Ease::Flash:
    case Ease::FlashIn:
    case Ease::FlashOut:
    case Ease::FlashInOut: return flash(e, t, blinks);
  }
  return t;
}

}  // namespace tween
