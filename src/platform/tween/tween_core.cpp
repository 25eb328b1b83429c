/*
 * Maps a tween's clock to a loop and a position and passes them to the subclass's render. seek
 * works in both directions: it waits out the delay, begins the tween once, renders, then fires
 * onUpdate and, on reaching the end, onComplete. Subclass code and callbacks may kill the tween,
 * so finished() is tested again between these steps.
 */
#include "tween/tween_core.h"

#include <cmath>
#include <limits>

#include "engine/log.h"
#include "tween/tweens.h"

namespace tween::detail {

namespace {
uint64_t g_serial = 0;
}  // namespace

TweenCore::TweenCore() : serial_(++g_serial) {}

const TweenCore& TweenCore::root() const {
  const TweenCore* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

double TweenCore::span() const {
  int n = loops < 0 ? 1 : loops;
  // For example, delay 0.25, duration 0.5 and 3 loops give 1.75; endless gives 0.75.
  return static_cast<double>(delay) + static_cast<double>(duration) * n;
}

bool TweenCore::settingsValid() const { return std::isfinite(delay) && std::isfinite(duration) && std::isfinite(easeParam); }

float TweenCore::progress(int loop, double pos) const {
  double p = duration > 0 ? pos / duration : 1.0;
  if (loopKind == LoopKind::PingPong && loop % 2 == 1) p = 1.0 - p;
  return evaluate(ease, static_cast<float>(p), easeParam);
}

bool TweenCore::animates(const void* key, std::string_view prop) const {
  return live() && key && target == key && (prop.empty() || property == prop);
}

int TweenCore::killMatching(const void* key, std::string_view prop, bool complete, const TweenCore* newer) {
  // Serials grow with each tween made, so >= spares the newer tween itself as well as those made
  // after it.
  if ((newer && serial_ >= newer->serial_) || !animates(key, prop)) return 0;
  kill(complete);
  return 1;
}

void TweenCore::doBegin() {
  // Set before any callback, so a kill with completion from onStart does not begin the tween a
  // second time.
  begun_ = true;
  if (endless() && duration <= 0) {
    engine::log::warnOnce("tween-endless-empty", "An endless tween without duration plays one loop");
    loops = 1;
  }
  if (!begin()) {
    killed_ = true;
    return;
  }
  if (!property.empty())
    if (Tweens* manager = Tweens::current()) manager->replaceOthers(*this);
  if (onStart) onStart();
}

void TweenCore::seek(double t) {
  if (finished()) return;
  if (ownerGone()) {
    killed_ = true;  // the animated thing is gone: no setter, no callback may touch it
    return;
  }
  if (t < 0) t = 0;
  double previous = clock_;
  clock_ = t;
  if (!begun_) {
    if (t < delay) return;
    doBegin();
    if (finished()) return;
  }
  double local = t - delay;
  if (local < 0) {
    // Only a sequence running backwards gets here: show the start values once.
    if (previous > t) {
      atEnd_ = false;
      render(0, 0.0);
      if (!finished() && onUpdate) onUpdate();
    }
    return;
  }
  double total = endless() ? std::numeric_limits<double>::infinity() : static_cast<double>(duration) * loops;
  bool reached = local >= total;
  if (reached) local = total;
  int loop = 0;
  double pos = 0;
  if (duration > 0) {
    double n = std::floor(local / duration);
    // An endless tween's loop number can outgrow int, and converting such a double would be
    // undefined.
    loop = static_cast<int>(std::min(n, static_cast<double>(std::numeric_limits<int>::max() - 1)));
    pos = local - static_cast<double>(loop) * duration;
    // With duration 0.5 and 3 loops, local 1.5 divides to loop 3 at position 0, one past the last;
    // this shows loop 2 at 0.5 instead.
    if (reached) {
      loop = loops - 1;
      pos = duration;
    }
  } else {
    loop = std::max(loops, 1) - 1;
  }
  render(loop, pos);
  if (finished()) return;
  if (onUpdate) onUpdate();
  if (finished()) return;
  if (!reached) {
    atEnd_ = false;
    return;
  }
  // onComplete fires once per arrival; a child whose clock moves back clears atEnd_ and can
  // complete again.
  if (atEnd_) return;
  atEnd_ = true;
  if (!parent_) completed_ = true;  // top-level tweens end here; children may be run back
  if (onComplete) onComplete();
}

void TweenCore::kill(bool complete) {
  if (finished()) return;
  if (complete && !ownerGone()) {
    if (!begun_) doBegin();
    if (!finished()) {
      // Endless tweens settle on the end of their first loop.
      int last = loops < 0 ? 0 : std::max(loops, 1) - 1;
      clock_ = span();
      render(last, duration);
      if (!finished() && onUpdate) onUpdate();
      if (!finished() && !atEnd_) {
        atEnd_ = true;
        // Marked killed first, so a kill from within onComplete returns at once.
        killed_ = true;
        if (onComplete) onComplete();
      }
    }
  }
  killed_ = true;
}

}  // namespace tween::detail
