#pragma once
// Tweens: values animated over time through a setter, on the main thread.
//
//   tween::to(&panel.transform(), getPos, setPos, Vec3{0, 300, 0}, 0.5f)
//       .setEase(tween::Ease::BackOut).setDelay(0.25f).setUpdate(tween::UpdateKind::RealTime)
//       .onComplete([h = engine::Handle(panel)] { if (h) h->setActive(false); });
//
// A tween waits its delay, then begins: it reads its start value through the getter (unless it
// was given one), fires onStart, and replaces the older tweens on the same target and property
// (see Target), whether they run or still wait. Each update it sets the eased value and fires onUpdate; at the end onComplete.
// Handles are weak: once a tween has completed or was killed, its handle does nothing.
//
// Callbacks run inside the tween manager's update; they may start, kill and query tweens.
// Callbacks and setters must not outlive what they capture: give the tween a guard (Target made
// from a Component, GameObject or Transform, or link()) and it dies silently with its owner.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/transform.h"
#include "tween/ease.h"
#include "tween/sequence_core.h"
#include "tween/tween_core.h"
#include "tween/value_tween.h"

namespace tween {

// What a tween animates. `key` identifies the target for kill() and isTweening(); `property`
// names what is animated, so that a new tween on the same key and property replaces the older
// one when it begins (an empty property replaces nothing). Made from a pointer to a Component or
// GameObject, the target also guards the tween with that thing's life; from a Transform, with
// its object's life.
struct Target {
  const void* key = nullptr;
  std::string property;
  engine::Handle<engine::Trackable> guard;
  bool guarded = false;

  Target() = default;
  template <class T>
  Target(T* object, std::string_view prop = {}) : key(object), property(prop) {
    using U = std::remove_const_t<T>;
    if constexpr (std::is_base_of_v<engine::Trackable, U>) {
      // The handle only observes liveness; it never writes through the pointer.
      if (object) setGuard(*const_cast<U*>(object));
    } else if constexpr (std::is_same_v<U, engine::Transform>) {
      if (object) setGuard(object->gameObject());
    }
  }
  void setGuard(engine::Trackable& owner) {
    guard = engine::Handle<engine::Trackable>(&owner);
    guarded = true;
  }
};

namespace detail {
std::weak_ptr<TweenCore> add(const std::shared_ptr<TweenCore>& core);
void warnIgnored(const char* what);

// Settings common to tweens and sequences. Every call returns a copy of the handle, so calls
// chain; on a dead handle they do nothing.
template <class Self>
class Options {
 public:
  Self setEase(Ease e, float param = -1) const {
    if (auto c = live()) {
      c->ease = e;
      c->easeParam = std::isfinite(param) ? param : -1;
    }
    return self();
  }
  // Seconds before the tween begins (in its own update kind's clock).
  Self setDelay(float seconds) const {
    if (auto c = editable("a delay")) {
      if (std::isfinite(seconds)) c->delay = seconds > 0 ? seconds : 0;
      else warnIgnored("a delay that is not a number");
    }
    return self();
  }
  // count loops of the whole tween (-1: endless; 0 counts as 1). A ping-pong loop is one way,
  // so 2 ping-pong loops go there and back.
  Self setLoops(int count, LoopKind kind = LoopKind::Restart) const {
    if (auto c = editable("loops")) {
      c->loops = count < 0 ? -1 : (count == 0 ? 1 : count);
      c->loopKind = kind;
    }
    return self();
  }
  Self setUpdate(UpdateKind kind) const {
    if (auto c = editable("an update kind")) c->kind = kind;
    return self();
  }
  // The tween dies silently once `owner` is destroyed (no setter, no callback).
  Self link(engine::Trackable& owner) const {
    if (auto c = live()) {
      c->guard = engine::Handle<engine::Trackable>(&owner);
      c->guarded = true;
    }
    return self();
  }
  Self onStart(std::function<void()> fn) const {
    if (auto c = live()) c->onStart = std::move(fn);
    return self();
  }
  Self onUpdate(std::function<void()> fn) const {
    if (auto c = live()) c->onUpdate = std::move(fn);
    return self();
  }
  Self onComplete(std::function<void()> fn) const {
    if (auto c = live()) c->onComplete = std::move(fn);
    return self();
  }

  // Running or waiting for its delay.
  bool isActive() const { return live() != nullptr; }
  bool isBegun() const {
    auto c = live();
    return c && c->begun();
  }
  // Seconds from the tween's making to its end: delay + duration x loops (one loop when endless).
  float span() const {
    auto c = core_.lock();
    return c ? static_cast<float>(c->span()) : 0.0f;
  }
  // Stops the tween without callbacks; with `complete` it first jumps to its end and completes.
  void kill(bool complete = false) const {
    if (auto c = core_.lock()) c->kill(complete);
  }
  void complete() const { kill(true); }

  std::shared_ptr<TweenCore> core() const { return core_.lock(); }

 protected:
  Options() = default;
  explicit Options(std::weak_ptr<TweenCore> core) : core_(std::move(core)) {}
  std::shared_ptr<TweenCore> live() const {
    auto c = core_.lock();
    return c && c->live() ? c : nullptr;
  }
  // Timing can change only before the tween begins and while it is not inside a sequence.
  std::shared_ptr<TweenCore> editable(const char* what) const {
    auto c = live();
    if (c && (c->begun() || c->parent())) {
      warnIgnored(what);
      return nullptr;
    }
    return c;
  }
  Self self() const { return Self(core_); }
  std::weak_ptr<TweenCore> core_;
};
}  // namespace detail

// A handle to one tween (a value tween or a sequence).
class Tween : public detail::Options<Tween> {
 public:
  Tween() = default;
  explicit Tween(std::weak_ptr<detail::TweenCore> core) : Options(std::move(core)) {}

  // The end value becomes an offset from the start value (value tweens, before they begin).
  Tween setRelative(bool on = true) const;
};

// A timeline of tweens, intervals and callbacks played as one tween. Build it before it begins
// (it begins after its delay at the next update); added tweens must not have begun.
class Sequence : public detail::Options<Sequence> {
 public:
  Sequence() = default;
  explicit Sequence(std::weak_ptr<detail::TweenCore> core) : Options(std::move(core)) {}
  operator Tween() const { return Tween(core_); }

  Sequence append(const Tween& t) const;              // after everything so far
  Sequence join(const Tween& t) const;                // with the last added tween
  Sequence insert(float at, const Tween& t) const;    // at a time on the timeline
  Sequence appendInterval(float seconds) const;
  Sequence prependInterval(float seconds) const;
  Sequence appendCallback(std::function<void()> fn) const;
  Sequence insertCallback(float at, std::function<void()> fn) const;

 private:
  std::shared_ptr<detail::SequenceCore> sequence() const;
};

namespace detail {
template <Tweenable T>
std::shared_ptr<ValueTween<T>> make(Target target, std::function<void(const T&)> setter, T end, float duration) {
  auto t = std::make_shared<ValueTween<T>>();
  t->target = target.key;
  t->property = std::move(target.property);
  t->guard = std::move(target.guard);
  t->guarded = target.guarded;
  t->setter = std::move(setter);
  t->to = end;
  t->duration = duration > 0 ? duration : (std::isfinite(duration) ? 0.0f : duration);
  return t;
}
}  // namespace detail

// From the current value (read through `getter` when the tween begins) to `end`.
template <Tweenable T>
Tween to(Target target, std::type_identity_t<std::function<T()>> getter,
         std::type_identity_t<std::function<void(const T&)>> setter, T end, float duration) {
  auto t = detail::make<T>(std::move(target), std::move(setter), end, duration);
  t->getter = std::move(getter);
  return Tween(detail::add(t));
}

// From `start` to the current value: the value jumps to `start` now, then runs back to where
// it was (read now through `getter`).
template <Tweenable T>
Tween from(Target target, std::type_identity_t<std::function<T()>> getter,
           std::type_identity_t<std::function<void(const T&)>> setter, T start, float duration) {
  if (!getter) {
    detail::warnIgnored("a tween from a value without a getter");
    return {};
  }
  T now = getter();
  auto t = detail::make<T>(std::move(target), std::move(setter), now, duration);
  t->from = start;
  t->hasFrom = true;
  Tween handle(detail::add(t));
  if (handle.isActive()) t->setter(start);
  return handle;
}

// From `start` to `end`; no getter needed.
template <Tweenable T>
Tween fromTo(Target target, std::type_identity_t<std::function<void(const T&)>> setter, T start, T end,
             float duration) {
  auto t = detail::make<T>(std::move(target), std::move(setter), end, duration);
  t->from = start;
  t->hasFrom = true;
  return Tween(detail::add(t));
}

// An empty sequence; a target lets kill() and isTweening() find it by key.
Sequence sequence(Target target = {});

// Kills the tweens of a target (running or waiting, also inside sequences) without callbacks, or
// completing them; returns how many were killed. killProperty narrows it to one property.
int kill(const void* key, bool complete = false);
int killProperty(const void* key, std::string_view property, bool complete = false);
// Whether a live tween animates the target (waiting for its delay counts), or that property.
bool isTweening(const void* key, std::string_view property = {});
void killAll(bool complete = false);

}  // namespace tween
