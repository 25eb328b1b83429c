/*
 * Plays named clips on the objects below the component. update() hands each playing state to
 * advance(), which moves the time, fires the events passed, applies the curves and reports the
 * end, in that order. The first apply of a slot binds its curves to registry entries and objects,
 * and later ones reuse that until rebind() clears the flag. Event handlers may add, remove or
 * restart clips, so code that runs after them finds its slot again instead of trusting an old
 * reference.
 */
#include "anim/animation.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/fields.h"
#include "engine/game_object.h"
#include "engine/log.h"

namespace anim {

void ClipState::setTime(float seconds) {
  if (!std::isfinite(seconds)) {
    engine::log::warnOnce("anim-time-nan", "An animation time that is not a number is ignored");
    return;
  }
  // The same time again (a slider echoing the time back) must not fire its events again.
  if (seconds == time_) return;
  time_ = seconds;
  fromStart_ = true;
  sampled_ = false;
}

void ClipState::setSpeed(float speed) {
  if (!std::isfinite(speed)) {
    engine::log::warnOnce("anim-speed-nan", "An animation speed that is not a number is ignored");
    return;
  }
  speed_ = speed;
}

void Animation::load(const nlohmann::json& fields, engine::LoadContext& ctx) {
  Component::load(fields, ctx);
  engine::read(fields, "playAutomatically", playAutomatically);
}

void Animation::start() {
  if (playAutomatically && !defaultClip_.empty()) play();
}

Animation::Slot* Animation::find(std::string_view name) {
  for (auto& s : slots_)
    if (s.state->name_ == name) return &s;
  return nullptr;
}

const Animation::Slot* Animation::find(std::string_view name) const {
  for (auto& s : slots_)
    if (s.state->name_ == name) return &s;
  return nullptr;
}

bool Animation::addClip(std::shared_ptr<const Clip> clip, const std::string& name) {
  if (!clip || name.empty()) {
    engine::log::error("An animation clip without {} cannot be added", clip ? "a name" : "content");
    return false;
  }
  // Replacing a clip makes a new state: time and speed start afresh and handles to the old state
  // go empty.
  removeClip(name);
  Slot slot;
  slot.state = std::make_unique<ClipState>();
  slot.state->name_ = name;
  slot.state->clip_ = std::move(clip);
  slots_.push_back(std::move(slot));
  // Replacing the default clip keeps it the default: removeClip has just cleared the name and it
  // is set again here.
  if (defaultClip_.empty()) defaultClip_ = name;
  return true;
}

void Animation::removeClip(std::string_view name) {
  std::erase_if(slots_, [&](const Slot& s) { return s.state->name_ == name; });
  if (defaultClip_ == name) defaultClip_.clear();
}

ClipState* Animation::state(std::string_view name) {
  Slot* s = find(name);
  return s ? s->state.get() : nullptr;
}

bool Animation::setDefaultClip(std::string_view name) {
  if (!find(name)) return false;
  defaultClip_ = std::string(name);
  return true;
}

bool Animation::play(std::string_view name) {
  Slot* slot = find(name);
  if (!slot) {
    engine::log::warn("Animation clip \"{}\" is not there; nothing plays", name);
    return false;
  }
  // The others only lose their playing flag. They keep their time, so playing one of them later
  // resumes where it was.
  for (auto& s : slots_)
    if (&s != slot) s.state->playing_ = false;
  ClipState& st = *slot->state;
  // A clip that already plays goes on undisturbed. Otherwise the first move also fires events at
  // the current time, such as one at 0.
  if (!st.playing_) st.fromStart_ = true;
  st.playing_ = true;
  return true;
}

void Animation::stop() {
  for (auto& s : slots_) stop(s.state->name_);
}

void Animation::stop(std::string_view name) {
  if (Slot* s = find(name)) {
    ClipState& st = *s->state;
    st.playing_ = false;
    st.time_ = 0;
    st.fromStart_ = true;
    st.sampled_ = false;
  }
}

bool Animation::isPlaying() const {
  for (auto& s : slots_)
    if (s.state->playing_) return true;
  return false;
}

bool Animation::isPlaying(std::string_view name) const {
  const Slot* s = find(name);
  return s && s->state->playing_;
}

void Animation::setProperties(PropertyRegistry& registry) {
  // The registry is kept by address and must outlive the player. Existing bindings point to
  // entries of the previous one, so they have to be made again.
  properties_ = &registry;
  rebind();
}

void Animation::rebind() {
  for (auto& s : slots_) s.bound = false;
}

void Animation::update() {
  float dt = engine().time().deltaTime();
  // By name: events may add or remove clips while a state moves.
  std::vector<std::string> playing;
  // play() clears the other flags, so at most one name is gathered. Another clip started by an
  // event during the loop first moves at the next update.
  for (auto& s : slots_)
    if (s.state->playing_) playing.push_back(s.state->name_);
  for (auto& name : playing) {
    Slot* slot = find(name);
    if (slot && slot->state->playing_) advance(*slot, dt);
    if (!alive()) return;
  }
}

void Animation::sample() {
  for (auto& s : slots_)
    if (s.state->playing_) apply(s);
}

void Animation::advance(Slot& slot, float dt) {
  // Adding or removing clips moves the elements of slots_, so the slot reference may dangle after
  // an event. The state has its own allocation, and the handle tells whether it still lives.
  engine::Handle<ClipState> state(slot.state.get());
  ClipState& st = *slot.state;
  float length = st.length();
  float from = st.time_;
  float to = from + dt * st.speed_;
  bool ended = false;
  // With length 2, time 1.9, speed 1 and dt 0.2, the target 2.1 is cut to 2 and the clip ends;
  // events after 1.9 up to 2 still fire.
  if (st.speed_ >= 0 && to >= length) {
    to = length;
    // While game time stands still, a state resting at its length does not end, but a clip without
    // length ends even then.
    ended = dt > 0 || length <= 0;
  } else if (st.speed_ < 0 && to <= 0) {
    to = 0;
    ended = dt > 0;
  }
  // fromStart_ lets events at the start time fire although the time has not moved, as in a frame
  // with dt 0.
  if (to != from || st.fromStart_) {
    bool inclusive = st.fromStart_;
    st.fromStart_ = false;
    // Stored before the events fire, so a handler reads the new time and a setTime from a handler
    // is not overwritten.
    st.time_ = to;
    st.sampled_ = false;
    if (!fireEvents(slot, from, to, inclusive)) return;
  }
  // Events may have removed the clip or moved the time: look again.
  Slot* again = state ? find(state->name()) : nullptr;
  if (!again || !alive()) return;
  if (!again->state->sampled_) apply(*again);
  // A handler that set a different time cancels the end, and playback goes on from there.
  if (!ended || again->state->time_ != to) return;
  ClipState& done = *again->state;
  // The state is rewound before onFinished runs, so the callback can call play() to loop the clip.
  // The callback comes last because it may remove the clip.
  done.playing_ = false;
  done.time_ = 0;
  done.fromStart_ = true;
  done.sampled_ = true;  // the objects keep the last frame
  if (onFinished) onFinished(done);
}

bool Animation::fireEvents(Slot& slot, float from, float to, bool inclusiveStart) {
  // Copies: a handler may remove the clip, replace it or destroy this player.
  std::shared_ptr<const Clip> clip = slot.state->clip_;
  engine::Handle<ClipState> state(slot.state.get());
  engine::Handle<engine::GameObject> self(&gameObject());
  const auto& events = clip->events();
  auto fire = [&](const Event& e) {
    int called = engine().calls().send(gameObject(), e.method, e.arg);
    if (called == 0)
      engine::log::warnOnce("anim-event:" + e.method,
                            fmt::format("Animation event \"{}\" of clip \"{}\" reached no component", e.method,
                                        state ? state->name() : std::string()));
    // The object's handle is tested before alive(), which reads this component. A handler that
    // stops the clip or sets its time does not cut the walk short: from and to are fixed.
    return state && self && alive();
  };
  // With events at 0.5, 0.8 and 1, moving from 0.5 to 1 fires 0.8 and 1, and 0.5 as well when the
  // start is inclusive; moving from 1 to 0.5 fires 0.8, then 0.5.
  if (to >= from) {
    for (const Event& e : events) {
      bool after = inclusiveStart ? e.time >= from : e.time > from;
      if (!after) continue;
      // Stopping early relies on the time order that Clip::addEvent keeps.
      if (e.time > to) break;
      if (!fire(e)) return false;
    }
  } else {
    for (size_t i = events.size(); i-- > 0;) {
      const Event& e = events[i];
      bool before = inclusiveStart ? e.time <= from : e.time < from;
      if (!before) continue;
      if (e.time < to) break;
      if (!fire(e)) return false;
    }
  }
  return true;
}

void Animation::bind(Slot& slot) {
  slot.bindings.clear();
  // Set even when a lookup below fails, so a missing object or property is not searched for every
  // frame; rebind() makes it try again.
  slot.bound = true;
  const Clip& clip = *slot.state->clip_;
  const auto& curves = clip.curves();
  for (size_t i = 0; i < curves.size(); ++i) {
    const CurveBinding& c = curves[i];
    if (c.curve.empty()) continue;
    auto found = properties_->find(c.type, c.property);
    if (!found) {
      engine::log::warnOnce("anim-prop:" + c.type + "." + c.property,
                            fmt::format("Animation property \"{}\" of \"{}\" is not known; its curve is skipped",
                                        c.property, c.type));
      continue;
    }
    // Curves of one group on one object are applied together.
    Binding* b = nullptr;
    for (auto& existing : slot.bindings)
      if (existing.entry == found->entry && existing.path == c.path) b = &existing;
    if (!b) {
      slot.bindings.push_back({});
      b = &slot.bindings.back();
      b->path = c.path;
      b->entry = found->entry;
      engine::GameObject* target = gameObject().find(c.path);
      if (!target)
        engine::log::warnOnce("anim-path:" + c.path,
                              fmt::format("Animation path \"{}\" names no object; its curves are skipped", c.path));
      // An empty handle is stored too, so the group's other curves find this binding and do not
      // repeat the search.
      b->object = engine::Handle<engine::GameObject>(target);
    }
    // Curves 3 and 5 for localPosition.x and localPosition.z give curves {3, -1, 5, -1} and mask 1
    // | 4 = 5.
    b->curves[found->component] = static_cast<int>(i);
    b->mask |= 1u << found->component;
  }
}

void Animation::apply(Slot& slot) {
  if (!slot.bound) bind(slot);
  ClipState& st = *slot.state;
  const auto& curves = st.clip_->curves();
  for (const Binding& b : slot.bindings) {
    engine::GameObject* obj = b.object.get();
    if (!obj) continue;  // missing or destroyed
    // Components without a curve stay 0 here; their mask bit is clear, so a group setter keeps the
    // object's own value.
    Values v{};
    for (int k = 0; k < 4; ++k)
      if (b.curves[k] >= 0) v[k] = curves[static_cast<size_t>(b.curves[k])].curve.evaluate(st.time_);
    if (!b.entry->apply(*obj, v, b.mask))
      engine::log::warnOnce("anim-owner:" + b.path,
                            fmt::format("Animated object \"{}\" lacks the component a curve needs", b.path));
  }
  st.sampled_ = true;
}

}  // namespace anim
