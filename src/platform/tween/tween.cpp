/*
 * Turns calls on weak handles into calls on the core they observe, and the free functions into
 * calls on the current manager. A chained call first asks for a live core; without one it changes
 * nothing and still returns the handle, so chains keep working on dead handles. With no current
 * manager the free functions kill nothing and report nothing as tweening.
 */
#include "tween/tween.h"

#include "tween/tweens.h"

namespace tween {

Tween Tween::setRelative(bool on) const {
  auto c = editable("relative");
  if (!c) return *this;
  // Only value tweens have an end value; the four kinds are all we make.
  if (auto* f = dynamic_cast<detail::ValueTween<float>*>(c.get())) f->relative = on;
  else if (auto* v2 = dynamic_cast<detail::ValueTween<engine::Vec2>*>(c.get())) v2->relative = on;
  else if (auto* v3 = dynamic_cast<detail::ValueTween<engine::Vec3>*>(c.get())) v3->relative = on;
  else if (auto* col = dynamic_cast<detail::ValueTween<engine::Color>*>(c.get())) col->relative = on;
  else detail::warnIgnored("relative on a sequence");
  return *this;
}

std::shared_ptr<detail::SequenceCore> Sequence::sequence() const {
  auto c = live();
  // The cast is unchecked, so a Sequence must only wrap a SequenceCore, as the handle from
  // tween::sequence() does. A null core stays null, which turns the builder calls into no-ops.
  return std::static_pointer_cast<detail::SequenceCore>(c);
}

Sequence Sequence::append(const Tween& t) const {
  if (auto s = sequence()) s->append(t.core());
  return *this;
}

Sequence Sequence::join(const Tween& t) const {
  if (auto s = sequence()) s->join(t.core());
  return *this;
}

Sequence Sequence::insert(float at, const Tween& t) const {
  if (auto s = sequence()) s->insert(at, t.core());
  return *this;
}

Sequence Sequence::appendInterval(float seconds) const {
  if (auto s = sequence()) s->appendInterval(seconds);
  return *this;
}

Sequence Sequence::prependInterval(float seconds) const {
  if (auto s = sequence()) s->prependInterval(seconds);
  return *this;
}

Sequence Sequence::appendCallback(std::function<void()> fn) const {
  if (auto s = sequence()) s->appendCallback(std::move(fn));
  return *this;
}

Sequence Sequence::insertCallback(float at, std::function<void()> fn) const {
  if (auto s = sequence()) s->insertCallback(at, std::move(fn));
  return *this;
}

Sequence sequence(Target target) {
  auto s = std::make_shared<detail::SequenceCore>();
  s->target = target.key;
  s->property = std::move(target.property);
  s->guard = std::move(target.guard);
  s->guarded = target.guarded;
  // Registration comes last because add checks the settings and the guard set above. If it
  // refuses, the handle is empty from the start.
  return Sequence(detail::add(s));
}

int kill(const void* key, bool complete) {
  Tweens* m = Tweens::current();
  return m ? m->kill(key, {}, complete) : 0;
}

// An empty property matches them all, so this then kills as much as kill(key).
int killProperty(const void* key, std::string_view property, bool complete) {
  Tweens* m = Tweens::current();
  return m ? m->kill(key, property, complete) : 0;
}

bool isTweening(const void* key, std::string_view property) {
  Tweens* m = Tweens::current();
  return m && m->isTweening(key, property);
}

void killAll(bool complete) {
  if (Tweens* m = Tweens::current()) m->killAll(complete);
}

}  // namespace tween
