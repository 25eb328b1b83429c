/*
 * Keeps a list of suspended coroutines and resumes each when its wait is over. An awaitable writes
 * a WaitState into the routine's promise as it suspends; resumeOne() then stamps it with the
 * current frame and step, and resumeWhere() tests it against the clock in later passes. A routine
 * waiting on another is instead resumed by finish() when that one ends. Stopping and finishing
 * only mark entries; collect() destroys them once no routine is being resumed further up the
 * stack. The clock must therefore be up to date before each pass.
 */
#include "engine/routine.h"

#include <exception>

#include "engine/component.h"
#include "engine/log.h"

namespace engine {

// One routine's record, which owns the coroutine frame h until collect() or the scheduler's
// destructor destroys it. Entries are held by unique_ptr, so a reference to one stays valid while
// entries_ grows.
struct RoutineScheduler::Entry {
  uint64_t id = 0;
  Handle<Component> owner;
  // Tells a routine started without an owner from one whose owner has gone, since the handle is
  // null in both cases.
  bool owned = false;
  Routine::handle_type h{};
  bool stopped = false;
  bool done = false;
};

namespace {
RoutineScheduler* g_current = nullptr;
thread_local int g_depth = 0;

// Makes a scheduler current for a scope and restores the previous one on exit, so starts can nest.
// g_depth counts the open scopes, which is how start() and resumeWhere() know whether they are the
// outermost and may collect.
struct CurrentGuard {
  RoutineScheduler* saved;
  explicit CurrentGuard(RoutineScheduler* s) : saved(g_current) {
    g_current = s;
    ++g_depth;
  }
  ~CurrentGuard() {
    g_current = saved;
    --g_depth;
  }
};
}  // namespace

void Routine::promise_type::unhandled_exception() {
  try {
    // Rethrown so that the typed handlers can read the message. Afterwards the coroutine goes to
    // its final suspend and counts as done, so routines waiting on it still go on.
    throw;
  } catch (const std::exception& e) {
    log::error("Routine ended by an exception: {}", e.what());
  } catch (...) {
    log::error("Routine ended by an unknown exception");
  }
}

Routine::Awaiter Routine::operator co_await() && { return Awaiter{std::move(*this)}; }

bool Routine::Awaiter::await_suspend(Routine::handle_type parent) {
  RoutineScheduler* s = RoutineScheduler::current();
  if (!s) {
    log::error("A routine awaited another outside a scheduler; the inner one is dropped");
    return false;
  }
  // release() hands the frame to the scheduler, so the awaiter's destructor no longer destroys it.
  // A false result resumes the parent at once.
  return s->startChild(child.release(), parent.promise().wait);
}

RoutineScheduler::RoutineScheduler() = default;

RoutineScheduler::~RoutineScheduler() {
  for (auto& e : entries_)
    if (e->h) e->h.destroy();
}

RoutineScheduler* RoutineScheduler::current() { return g_current; }

Component* RoutineScheduler::runningOwner() const {
  for (auto& e : entries_)
    if (e->id == running_) return e->owner.get();
  return nullptr;
}

RoutineHandle RoutineScheduler::start(Component* owner, Routine routine) {
  if (!routine.valid()) return {};
  // The routine has not been released yet, so its frame is destroyed with the parameter, without
  // having run.
  if (owner && !owner->alive()) return {};
  auto e = std::make_unique<Entry>();
  e->id = nextId_++;
  e->owner = Handle<Component>(owner);
  e->owned = owner != nullptr;
  e->h = routine.release();
  Entry& ref = *e;
  entries_.push_back(std::move(e));
  CurrentGuard guard(this);
  resumeOne(ref);
  // Taken before collect(), which frees the entry if the routine has already finished.
  RoutineHandle handle{ref.id};
  if (g_depth == 1) collect();
  return handle;
}

bool RoutineScheduler::startChild(Routine::handle_type h, WaitState& parentWait) {
  auto e = std::make_unique<Entry>();
  e->id = nextId_++;
  // Read while running_ still names the parent, so the child gets the parent's owner and ends with
  // it.
  Component* owner = runningOwner();
  e->owner = Handle<Component>(owner);
  e->owned = owner != nullptr;
  e->h = h;
  Entry& ref = *e;
  entries_.push_back(std::move(e));
  uint64_t parent = running_;
  resumeOne(ref);
  running_ = parent;
  if (ref.done) return false;  // finished at once: the parent goes on without waiting
  // Written only after the child's first run. Were the parent marked as waiting earlier, a child
  // that finished at once would make finish() resume it in the middle of its own await.
  parentWait = WaitState{};
  parentWait.kind = WaitKind::Routine;
  parentWait.child = ref.id;
  return true;
}

void RoutineScheduler::resumeOne(Entry& e) {
  if (e.stopped || e.done) return;
  if (e.owned && !e.owner) {
    e.stopped = true;
    return;
  }
  uint64_t saved = running_;
  running_ = e.id;
  // Cleared so that an old wait is not taken for a new one.
  e.h.promise().wait = WaitState{};
  e.h.resume();
  running_ = saved;
  // The final suspend keeps the frame alive after the routine returns, so done() may still be
  // asked here.
  if (e.h.done()) {
    finish(e);
    return;
  }
  // Stamp the wait with the moment it began.
  WaitState& w = e.h.promise().wait;
  // An EndOfFrame wait begun in frame 10 is stamped 9 and ends in that frame's last pass; one
  // begun during that pass is stamped 10 and waits for frame 11.
  w.afterFrame = clock.inEndOfFrame ? clock.frame : clock.frame - 1;
  if (w.kind == WaitKind::NextFrame || w.kind == WaitKind::Seconds || w.kind == WaitKind::RealSeconds ||
      w.kind == WaitKind::Until)
    w.afterFrame = clock.frame;
  w.afterStep = clock.steps;
  if (w.kind == WaitKind::None) {  // a bare co_await of an unknown kind: treat as next frame
    w.kind = WaitKind::NextFrame;
    w.afterFrame = clock.frame;
  }
}

void RoutineScheduler::finish(Entry& e) {
  e.done = true;
  // Parents waiting on this routine go on at once.
  for (size_t i = 0; i < entries_.size(); ++i) {
    Entry& p = *entries_[i];
    if (p.done || p.stopped || !p.h) continue;
    WaitState& w = p.h.promise().wait;
    if (w.kind == WaitKind::Routine && w.child == e.id) resumeOne(p);
  }
}

void RoutineScheduler::stop(RoutineHandle handle) {
  for (auto& e : entries_)
    if (e->id == handle.id && !e->done) {
      // Only marked, as a routine may stop itself and its frame must not be destroyed while it
      // runs.
      e->stopped = true;
      // A parent waiting on it goes on.
      uint64_t id = e->id;
      for (size_t i = 0; i < entries_.size(); ++i) {
        Entry& p = *entries_[i];
        if (p.done || p.stopped || !p.h || p.h.done()) continue;
        WaitState& w = p.h.promise().wait;
        // The parent is left for a frame pass to resume, so none of its code runs inside stop().
        if (w.kind == WaitKind::Routine && w.child == id) w.kind = WaitKind::NextFrame;
      }
    }
  if (g_depth == 0) collect();
}

void RoutineScheduler::stopAll(const Component* owner) {
  // Unowned routines are left alone, while those whose owner has gone are stopped whichever owner
  // was asked for.
  for (auto& e : entries_)
    if (e->owned && (e->owner.get() == owner || !e->owner)) e->stopped = true;
  if (g_depth == 0) collect();
}

bool RoutineScheduler::running(RoutineHandle handle) const {
  for (auto& e : entries_)
    if (e->id == handle.id) return !e->stopped && !e->done && !(e->owned && !e->owner);
  return false;
}

size_t RoutineScheduler::count() const {
  size_t n = 0;
  for (auto& e : entries_)
    if (!e->stopped && !e->done) ++n;
  return n;
}

void RoutineScheduler::resumeWhere(WaitKind pass) {
  CurrentGuard guard(this);
  // Routines started during the pass lie beyond n and are not visited; start() has already run
  // them to their first wait.
  size_t n = entries_.size();
  for (size_t i = 0; i < n && i < entries_.size(); ++i) {
    Entry& e = *entries_[i];
    if (e.stopped || e.done) continue;
    if (e.owned && !e.owner) {
      e.stopped = true;
      continue;
    }
    const WaitState& w = e.h.promise().wait;
    bool ready = false;
    switch (w.kind) {
      // For 0 seconds the time test passes at once, and the frame test is what holds the routine
      // back to a later frame.
      case WaitKind::Seconds: ready = pass == WaitKind::NextFrame && clock.frame > w.afterFrame && clock.gameTime >= w.until; break;
      case WaitKind::RealSeconds: ready = pass == WaitKind::NextFrame && clock.frame > w.afterFrame && clock.realTime >= w.until; break;
      case WaitKind::NextFrame: ready = pass == WaitKind::NextFrame && clock.frame > w.afterFrame; break;
      // The predicate is called only once the frame test has passed, and an empty one never
      // becomes ready.
      case WaitKind::Until: ready = pass == WaitKind::NextFrame && clock.frame > w.afterFrame && w.predicate && w.predicate(); break;
      // A wait begun with the step count at 7 ends in a fixed-step pass once the count reaches 8.
      case WaitKind::FixedStep: ready = pass == WaitKind::FixedStep && clock.steps > w.afterStep; break;
      case WaitKind::EndOfFrame: ready = pass == WaitKind::EndOfFrame && clock.frame > w.afterFrame; break;
      default: break;
    }
    if (ready) resumeOne(e);
  }
  if (g_depth == 1) collect();
}

void RoutineScheduler::resumeFrame() { resumeWhere(WaitKind::NextFrame); }
void RoutineScheduler::resumeFixedStep() { resumeWhere(WaitKind::FixedStep); }
void RoutineScheduler::resumeEndOfFrame() {
  // resumeOne() reads this flag when it stamps waits that begin during the pass.
  clock.inEndOfFrame = true;
  resumeWhere(WaitKind::EndOfFrame);
  clock.inEndOfFrame = false;
}

void RoutineScheduler::collect() {
  std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) {
    bool gone = e->stopped || e->done || (e->owned && !e->owner);
    if (gone && e->h) {
      // Destroying a suspended frame runs the destructors of the routine's locals.
      e->h.destroy();
      e->h = {};
    }
    return gone;
  });
}

SuspendFor wait::operator co_await(Seconds w) {
  RoutineScheduler* s = RoutineScheduler::current();
  WaitState st;
  st.kind = WaitKind::Seconds;
  // The target is fixed when the wait begins: 0.5 seconds from game time 2 ends in the first frame
  // pass with gameTime at 2.5 or more.
  st.until = (s ? s->clock.gameTime : 0) + w.seconds;
  return {std::move(st)};
}
SuspendFor wait::operator co_await(RealSeconds w) {
  RoutineScheduler* s = RoutineScheduler::current();
  WaitState st;
  st.kind = WaitKind::RealSeconds;
  st.until = (s ? s->clock.realTime : 0) + w.seconds;
  return {std::move(st)};
}
SuspendFor wait::operator co_await(NextFrame) {
  WaitState st;
  st.kind = WaitKind::NextFrame;
  return {std::move(st)};
}
SuspendFor wait::operator co_await(FixedStep) {
  WaitState st;
  st.kind = WaitKind::FixedStep;
  return {std::move(st)};
}
SuspendFor wait::operator co_await(EndOfFrame) {
  WaitState st;
  st.kind = WaitKind::EndOfFrame;
  return {std::move(st)};
}
SuspendFor wait::operator co_await(Until w) {
  WaitState st;
  st.kind = WaitKind::Until;
  st.predicate = std::move(w.predicate);
  return {std::move(st)};
}
SuspendFor operator co_await(RoutineHandle h) {
  RoutineScheduler* s = RoutineScheduler::current();
  WaitState st;
  if (s && s->running(h)) {
    st.kind = WaitKind::Routine;
    st.child = h.id;
  } else {
    // A routine that has ended will not reach finish() again, so waiting on its handle becomes a
    // wait of one frame instead of an endless one.
    st.kind = WaitKind::NextFrame;
  }
  return {std::move(st)};
}

}  // namespace engine
