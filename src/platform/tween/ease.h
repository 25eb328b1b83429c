#pragma once
// Easing curves: map a tween's linear progress t in [0, 1] to an eased progress, 0 at t = 0 and
// 1 at t = 1. Back curves leave [0, 1] on purpose (overshoot); all others stay inside it.
namespace tween {

enum class Ease {
  Linear,
  QuadIn, QuadOut, QuadInOut,
  CubicIn, CubicOut, CubicInOut,
  QuartIn, QuartOut, QuartInOut,
  ExpoIn, ExpoOut, ExpoInOut,
  BackIn, BackOut, BackInOut,
  // Flash curves blink between start and end a number of times before settling on the end:
  // Flash keeps every blink full, FlashIn grows the blinks toward the end, FlashOut starts with
  // full blinks that calm down, FlashInOut grows them to the middle and calms them after it.
  Flash, FlashIn, FlashOut, FlashInOut,
};

namespace ease {
// A tween that sets no ease of its own uses this one.
constexpr Ease kDefault = Ease::QuadOut;
// The overshoot of the back curves when none is given (about 10 % past the end).
constexpr float kBackOvershoot = 1.70158f;
// The number of blinks of the flash curves when none is given.
constexpr float kFlashCount = 3;
}  // namespace ease

// The eased progress at t (clamped to [0, 1]). `param` is the overshoot of the back curves and
// the blink count of the flash curves (rounded, at least 1); a negative param picks the default.
// Other curves ignore it.
float evaluate(Ease ease, float t, float param = -1);

}  // namespace tween
