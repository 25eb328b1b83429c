#pragma once
// Internal: the timing shared by value tweens and sequences. Game code uses the handles of
// "tween/tween.h" instead.
//
// A tween's clock t counts seconds since it was made: nothing happens while t < delay; at the
// delay it begins (its start values are read, onStart fires, equal tweens elsewhere are
// replaced); then each loop lasts `duration`, ping-pong loops run backwards on odd loops, and at
// delay + duration x loops it completes (onComplete). Inside a sequence a tween's clock is set
// by the sequence and may also run backwards (a ping-pong sequence).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/handle.h"
#include "tween/ease.h"

namespace tween {

// Which clock advances a tween.
enum class UpdateKind {
  GameTime,     // scaled frame time, after the late updates: stops at time scale 0
  RealTime,     // unscaled frame time: interface animations that run while the game is paused
  PhysicsStep,  // 0.02 s of game time after each physics step: moves bodies in step with physics
};

enum class LoopKind {
  Restart,   // every loop runs from start to end
  PingPong,  // odd loops run back from end to start (a loop is one way)
};

namespace detail {

class TweenCore : public std::enable_shared_from_this<TweenCore> {
 public:
  virtual ~TweenCore() = default;

  TweenCore();

  // Identity: what the tween animates. property "" never replaces another tween.
  const void* target = nullptr;
  std::string property;
  // When set, the tween dies silently once this thing is destroyed.
  engine::Handle<engine::Trackable> guard;
  bool guarded = false;

  // Settings; changed only before the tween begins (a sequence lays its children out when they
  // are added).
  float delay = 0;
  float duration = 0;
  int loops = 1;  // -1: endless
  LoopKind loopKind = LoopKind::Restart;
  Ease ease = ease::kDefault;
  float easeParam = -1;
  UpdateKind kind = UpdateKind::GameTime;

  std::function<void()> onStart, onUpdate, onComplete;

  bool begun() const { return begun_; }
  bool killed() const { return killed_; }
  double clock() const { return clock_; }
  bool completed() const { return completed_; }
  bool finished() const { return killed_ || completed_; }
  // The sequence that drives this tween, or nullptr for a top-level tween.
  TweenCore* parent() const { return parent_; }
  void setParent(TweenCore* p) { parent_ = p; }
  const TweenCore& root() const;

  // The guard was set and its thing is gone.
  bool ownerGone() const { return guarded && !guard; }
  bool endless() const { return loops < 0; }
  // Seconds from the tween's clock 0 to its end; endless tweens count one loop.
  double span() const;

  // Moves the clock forward by dt seconds (top-level tweens).
  void advance(double dt) { seek(clock_ + dt); }
  // Sets the clock, forward or backward; fires the callbacks crossed.
  void seek(double t);
  // Stops without callbacks. With `complete`, first jumps to the end (callbacks fire).
  void kill(bool complete = false);

  // Does the tween animate (target, property)? Sequences also look at their children.
  virtual bool animates(const void* key, std::string_view prop) const;
  // Kills this tween or the children that animate `key` (all of key's tweens when prop is
  // empty) and were made before `newer` (all when it is null); returns how many were killed.
  virtual int killMatching(const void* key, std::string_view prop, bool complete, const TweenCore* newer);
  // Order of making: a tween that begins replaces only older ones.
  uint64_t serial() const { return serial_; }
  // The tween is still being driven (not killed, not completed).
  bool live() const { return !finished(); }

  // Values that must be finite; a tween made with NaN or infinity does nothing.
  virtual bool settingsValid() const;

 protected:
  // Reads the start values when the tween begins; false stops it (logged by the subclass).
  virtual bool begin() { return true; }
  // Shows the state at `pos` seconds into loop `loop` (0-based, already clamped to the span).
  virtual void render(int loop, double pos) = 0;
  // Eased progress in [0, 1] (more for back curves) for a position in a loop.
  float progress(int loop, double pos) const;

 private:
  void doBegin();
  uint64_t serial_;
  double clock_ = 0;
  bool begun_ = false;
  bool killed_ = false;
  bool completed_ = false;
  bool atEnd_ = false;  // the clock is at the span (inside sequences it can leave it again)
  TweenCore* parent_ = nullptr;
};

}  // namespace detail
}  // namespace tween
