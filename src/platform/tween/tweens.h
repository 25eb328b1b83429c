#pragma once
// The tween manager: owns every running tween and advances it from the engine's frame.
//
// Game- and real-time tweens advance in the frame's tween pass (after the late updates), by the
// frame's scaled resp. unscaled seconds; physics-step tweens advance after each physics step by
// its 0.02 s. A tween made during a pass is first advanced in the next pass of its kind.
//
// The program makes one manager next to its engine (tests too); Tweens::current() is the one of
// the live engine, and the free functions of "tween/tween.h" go through it. Without one, tweens
// do nothing (logged once). When the engine shuts down the manager drops its tweens and leaves
// the frame, so it may outlive the engine. Main thread only.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "tween/tween_core.h"

namespace tween {

class Tweens : public engine::System {
 public:
  // Joins the engine's frame and becomes current() for it.
  explicit Tweens(engine::Engine& engine);
  ~Tweens() override;
  Tweens(const Tweens&) = delete;
  Tweens& operator=(const Tweens&) = delete;

  // The manager of the live engine, or nullptr.
  static Tweens* current();

  // Takes a new tween; false (logged once) when its settings are not numbers or its guard is
  // already gone.
  bool add(const std::shared_ptr<detail::TweenCore>& core);

  int kill(const void* key, std::string_view property = {}, bool complete = false);
  bool isTweening(const void* key, std::string_view property = {}) const;
  void killAll(bool complete = false);
  // Live top-level tweens and sequences (children of sequences are not counted).
  int count() const;

  // A new tween on a (target, property) that is being tweened replaces the running one when it
  // begins (on by default).
  void setReplaceSameProperty(bool on) { replace_ = on; }
  bool replaceSameProperty() const { return replace_; }
  // Called by a tween that begins: kills the older tweens on its target and property (waiting
  // or running), except those driven by the same top-level sequence.
  void replaceOthers(const detail::TweenCore& starting);

  // Advances the tweens of one kind by dt seconds (the engine hooks call this).
  void update(UpdateKind kind, double dt);

  void lateFrame() override;
  void afterPhysicsStep(float dt) override;

 private:
  void detach();
  void prune();

  engine::Engine* engine_;
  std::shared_ptr<bool> alive_;  // read by the engine's quit hook, which may outlive us
  std::vector<std::shared_ptr<detail::TweenCore>> tweens_;
  int updating_ = 0;
  bool replace_ = true;
};

}  // namespace tween
