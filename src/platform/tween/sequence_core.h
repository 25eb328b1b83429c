#pragma once
// Internal: a sequence, a timeline of tweens and callbacks played as one tween.
//
// Children are placed at a start time on the timeline and their clocks are set from the
// sequence's position, so they follow its delay, loops and direction; a child's own update kind
// is ignored. A child that is not reached yet is not touched (a child "from the current value"
// reads it when the timeline reaches it). Callbacks fire when the position crosses their time,
// in either direction, once per crossing.
#include <functional>
#include <memory>
#include <vector>

#include "tween/tween_core.h"

namespace tween::detail {

class SequenceCore : public TweenCore {
 public:
  SequenceCore();

  // Building; refused (logged) once the sequence has begun. The child must be a top-level tween
  // that has not begun; it leaves the manager's list and is driven by the sequence from now on.
  bool append(const std::shared_ptr<TweenCore>& child);
  bool join(const std::shared_ptr<TweenCore>& child);  // at the start of the last added child
  bool insert(double at, const std::shared_ptr<TweenCore>& child);
  bool appendInterval(double seconds);
  bool prependInterval(double seconds);  // moves everything later
  bool appendCallback(std::function<void()> fn);
  bool insertCallback(double at, std::function<void()> fn);

  bool animates(const void* key, std::string_view prop) const override;
  int killMatching(const void* key, std::string_view prop, bool complete, const TweenCore* newer) override;

 protected:
  bool begin() override;
  void render(int loop, double pos) override;

 private:
  struct Child {
    double start;
    std::shared_ptr<TweenCore> tween;
  };
  struct Callback {
    double time;
    std::function<void()> fn;
  };
  bool open(const char* what) const;
  bool place(double at, const std::shared_ptr<TweenCore>& child);
  // Moves the timeline to q, firing the callbacks crossed and setting the children's clocks.
  // A callback fires after the children that started before its time and before those that
  // start at it, so "append a tween, then a callback, then a tween" keeps that order.
  void moveTo(double q);
  // Sets the clocks of the children whose start passes `which` to their time at q.
  void moveChildren(double q, bool forward, const std::function<bool(double)>& which);
  // Back to the start of the timeline for a restarted loop, without callbacks.
  void rewind();
  double timeline(int loop, double pos) const;

  std::vector<Child> children_;      // ordered by start time once begun
  std::vector<Callback> callbacks_;  // ordered by time once begun
  double lastStart_ = 0;             // where join places a child
  int loop_ = 0;                     // the loop the timeline is in
  double q_ = -1;                    // the timeline position; -1 before the start
};

}  // namespace tween::detail
