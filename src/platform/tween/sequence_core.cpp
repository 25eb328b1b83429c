/*
 * Plays child tweens and callbacks along one shared timeline. The building calls place entries and
 * extend duration until the sequence has begun; begin() then sorts them, render() turns a loop and
 * position into a timeline time, and moveTo() walks there event by event, seeking children through
 * moveChildren(). A seek or callback may end the sequence, so finished() is tested after these
 * steps before more state is touched.
 */
#include "tween/sequence_core.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"

namespace tween::detail {

// timeline() multiplies progress by the duration, so a curved ease would make the children run at
// an uneven pace.
SequenceCore::SequenceCore() { ease = Ease::Linear; }

bool SequenceCore::open(const char* what) const {
  if (!begun()) return true;
  engine::log::warnOnce(std::string("tween-seq-locked:") + what,
                        fmt::format("A sequence that has begun cannot change ({} ignored)", what));
  return false;
}

bool SequenceCore::place(double at, const std::shared_ptr<TweenCore>& child) {
  if (!open("adding a tween")) return false;
  // A child has at most one parent and must not have started, since from now on only the sequence
  // drives its clock.
  if (!child || child.get() == this || child->parent() || child->begun() || child->finished()) {
    engine::log::warn("A tween cannot join the sequence: it is missing, running, finished or in a sequence");
    return false;
  }
  // The end of the child is needed for the duration, so its span has to be finite.
  if (child->endless()) {
    engine::log::warnOnce("tween-seq-endless", "An endless tween inside a sequence plays one loop");
    child->loops = 1;
  }
  child->setParent(this);
  children_.push_back({at, child});
  // Remembered for join(), which starts its tween together with the one placed last.
  lastStart_ = at;
  // A child that ends early does not shorten the sequence: with duration 2, a one-second child at
  // 0.5 leaves it at 2.
  duration = static_cast<float>(std::max<double>(duration, at + child->span()));
  return true;
}

// The current end includes intervals: after a one-second tween and an interval of 0.5, the next
// tween starts at 1.5.
bool SequenceCore::append(const std::shared_ptr<TweenCore>& child) { return place(duration, child); }

bool SequenceCore::join(const std::shared_ptr<TweenCore>& child) { return place(lastStart_, child); }

bool SequenceCore::insert(double at, const std::shared_ptr<TweenCore>& child) {
  if (!std::isfinite(at) || at < 0) {
    engine::log::warn("A tween cannot be inserted into a sequence at time {}", at);
    return false;
  }
  return place(at, child);
}

bool SequenceCore::appendInterval(double seconds) {
  if (!open("an interval")) return false;
  if (!std::isfinite(seconds) || seconds < 0) {
    engine::log::warn("A sequence interval of {} s is ignored", seconds);
    return false;
  }
  duration = static_cast<float>(duration + seconds);
  return true;
}

bool SequenceCore::prependInterval(double seconds) {
  if (!open("an interval")) return false;
  if (!std::isfinite(seconds) || seconds < 0) {
    engine::log::warn("A sequence interval of {} s is ignored", seconds);
    return false;
  }
  // Everything placed so far moves together, lastStart_ included, so a later join() still lines up
  // with its tween.
  for (auto& c : children_) c.start += seconds;
  for (auto& c : callbacks_) c.time += seconds;
  lastStart_ += seconds;
  duration = static_cast<float>(duration + seconds);
  return true;
}

bool SequenceCore::appendCallback(std::function<void()> fn) { return insertCallback(duration, std::move(fn)); }

bool SequenceCore::insertCallback(double at, std::function<void()> fn) {
  if (!open("a callback")) return false;
  if (!std::isfinite(at) || at < 0) {
    engine::log::warn("A sequence callback at time {} is ignored", at);
    return false;
  }
  // lastStart_ is left alone, so a join() after a callback still refers to the last tween.
  callbacks_.push_back({at, std::move(fn)});
  duration = static_cast<float>(std::max<double>(duration, at));
  return true;
}

bool SequenceCore::animates(const void* key, std::string_view prop) const {
  if (!live()) return false;
  if (TweenCore::animates(key, prop)) return true;
  return std::any_of(children_.begin(), children_.end(), [&](const Child& c) { return c.tween->animates(key, prop); });
}

int SequenceCore::killMatching(const void* key, std::string_view prop, bool complete, const TweenCore* newer) {
  if (!live()) return 0;
  // A match on the sequence itself goes to the base class for the sequence as a whole; only
  // otherwise are the children searched one by one.
  if (TweenCore::animates(key, prop)) return TweenCore::killMatching(key, prop, complete, newer);
  // A child killed here is skipped from now on; the rest of the sequence plays on.
  int n = 0;
  for (auto& c : children_) n += c.tween->killMatching(key, prop, complete, newer);
  return n;
}

bool SequenceCore::begin() {
  // Stable sorting keeps entries with equal times in the order they were added. moveChildren()
  // relies on the sorted starts to stop early.
  std::stable_sort(children_.begin(), children_.end(), [](const Child& a, const Child& b) { return a.start < b.start; });
  std::stable_sort(callbacks_.begin(), callbacks_.end(), [](const Callback& a, const Callback& b) { return a.time < b.time; });
  loop_ = 0;
  // A position before 0 makes the first move, even one to 0, count as forward, so that entries at
  // time 0 are reached.
  q_ = -1;
  return true;
}

double SequenceCore::timeline(int loop, double pos) const { return static_cast<double>(progress(loop, pos)) * duration; }

void SequenceCore::render(int loop, double pos) {
  bool pingPong = loopKind == LoopKind::PingPong;
  // Skipped loops are played out, not jumped over. Going from loop 0 to loop 2 with duration 2
  // moves to 2, rewinds, moves to 2 and rewinds again; in ping-pong it moves to 2 and then back to
  // 0.
  while (loop_ < loop) {
    moveTo(pingPong && loop_ % 2 == 1 ? 0.0 : duration);  // finish the loop we are in
    if (finished()) return;
    ++loop_;
    if (!pingPong) rewind();
  }
  while (loop_ > loop) {  // only inside a parent that runs backwards
    moveTo(pingPong && loop_ % 2 == 1 ? duration : 0.0);
    if (finished()) return;
    --loop_;
    if (!pingPong) moveTo(duration);
    if (finished()) return;
  }
  moveTo(timeline(loop, pos));
}

void SequenceCore::moveTo(double q) {
  double prev = q_;
  if (q == prev) return;
  bool forward = q > prev;
  // Every time where something happens between here and q, so that a jump over several steps
  // fires their callbacks in the same order as small steps would.
  std::vector<double> points{q};
  // Both ends are left out: q is already in the list, and prev was handled by the move that
  // arrived there.
  auto crossed = [&](double t) { return forward ? (t > prev && t < q) : (t < prev && t > q); };
  for (auto& cb : callbacks_)
    if (crossed(cb.time)) points.push_back(cb.time);
  // A child matters at its start, at the end of its delay and at the end of its span, so each of
  // these becomes a stop.
  for (auto& c : children_)
    for (double t : {c.start, c.start + c.tween->delay, c.start + c.tween->span()})
      if (crossed(t)) points.push_back(t);
  std::sort(points.begin(), points.end());
  points.erase(std::unique(points.begin(), points.end()), points.end());
  if (!forward) std::reverse(points.begin(), points.end());

  // With children over 0 to 1 and 1 to 2 and a callback at 1, a move from 0 to 2 stops at 1 and 2.
  // At 1 the first child finishes, the callback runs, then the second child starts.
  for (double t : points) {
    // Forward: the children already under way reach t, then the callbacks at t, then the
    // children that start at t. Backward: the same in reverse.
    if (forward) moveChildren(t, true, [t](double start) { return start < t; });
    else moveChildren(t, false, [t](double start) { return start >= t; });
    if (finished()) return;
    q_ = t;
    if (forward) {
      for (auto& cb : callbacks_)
        if (cb.time == t && t > prev && cb.fn) {
          cb.fn();
          if (finished()) return;
        }
    } else {
      // Going backward, callbacks with the same time run in the opposite order to forward play.
      for (size_t i = callbacks_.size(); i-- > 0;)
        if (callbacks_[i].time == t && t < prev && callbacks_[i].fn) {
          callbacks_[i].fn();
          if (finished()) return;
        }
    }
    if (forward) moveChildren(t, true, [t](double start) { return start == t; });
    else moveChildren(t, false, [t](double start) { return start < t; });
    if (finished()) return;
  }
}

void SequenceCore::moveChildren(double q, bool forward, const std::function<bool(double)>& which) {
  if (forward) {
    for (auto& c : children_) {
      // Later children start later still, as begin() sorted them.
      if (c.start > q) break;
      if (!which(c.start)) continue;
      TweenCore& t = *c.tween;
      double lt = std::min(q - c.start, t.span());
      // A child that has not begun is sought even at time 0, because that seek starts it. One
      // already resting at its end is left alone: with start 1 and span 2, q = 5 gives 2 each
      // time.
      if (!t.begun() || lt != t.clock()) t.seek(lt);
      if (finished()) return;
    }
  } else {
    for (size_t i = children_.size(); i-- > 0;) {
      TweenCore& t = *children_[i].tween;
      // A child that never began has nothing to undo.
      if (!t.begun() || !which(children_[i].start)) continue;
      // A child starting after q is held at its own 0: start 3 and q = 1 give -2, clamped to 0.
      double lt = std::clamp(q - children_[i].start, 0.0, t.span());
      if (lt != t.clock()) t.seek(lt);
      if (finished()) return;
    }
  }
}

void SequenceCore::rewind() {
  // Last child first, so where several drive the same property the earliest is put back last.
  for (size_t i = children_.size(); i-- > 0;) {
    TweenCore& t = *children_[i].tween;
    if (t.begun() && t.clock() != 0) t.seek(0);
  }
  // Back before 0, so entries at time 0 are reached again in the next loop.
  q_ = -1;
}

}  // namespace tween::detail
