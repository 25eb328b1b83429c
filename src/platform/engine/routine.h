#pragma once
// Routines: resumable sequences written as C++20 coroutines, owned by a component.
//
//   engine::Routine Blink(Lamp& self) {
//     co_await engine::wait::Seconds{0.5f};   // game time
//     ...
//   }
//   startRoutine(Blink(*this));
//
// Waits: Seconds (game time, stops at time scale 0), RealSeconds, NextFrame, FixedStep (after
// the next physics step), EndOfFrame, Until(predicate), and another Routine or a RoutineHandle.
// A wait of 0 seconds yields one frame. A routine stops when stopped by handle, when its owner
// is destroyed or deactivated, or when it returns. Exceptions inside a routine are logged and
// end that routine only.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class Component;
class RoutineScheduler;

enum class WaitKind { None, Seconds, RealSeconds, NextFrame, FixedStep, EndOfFrame, Until, Routine };

struct WaitState {
  WaitKind kind = WaitKind::None;
  double until = 0;                 // Seconds / RealSeconds target time
  int64_t afterFrame = 0;           // not before a later frame than this
  int64_t afterStep = 0;            // FixedStep: a step later than this count
  std::function<bool()> predicate;  // Until
  uint64_t child = 0;               // Routine: id of the awaited routine
};

class Routine {
 public:
  struct promise_type {
    WaitState wait;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using handle_type = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(handle_type h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (h_) h_.destroy();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  ~Routine() {
    if (h_) h_.destroy();
  }
  handle_type release() { return std::exchange(h_, {}); }
  bool valid() const { return static_cast<bool>(h_); }

  // co_await of a Routine starts it as a child of the same owner and waits for its end.
  struct Awaiter;
  Awaiter operator co_await() &&;

 private:
  handle_type h_{};
};

// Identifies a started routine; stale handles are harmless.
struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

namespace wait {
struct Seconds { float seconds; };
struct RealSeconds { float seconds; };
struct NextFrame {};
struct FixedStep {};
struct EndOfFrame {};
struct Until { std::function<bool()> predicate; };
}  // namespace wait

// The scheduler that the engine owns; awaitables reach it through current().
class RoutineScheduler {
 public:
  RoutineScheduler();
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Starts a routine for an owner: it runs at once up to its first wait.
  RoutineHandle start(Component* owner, Routine routine);
  void stop(RoutineHandle handle);
  void stopAll(const Component* owner);
  bool running(RoutineHandle handle) const;
  size_t count() const;

  // Resume points, called by the engine in frame order.
  void resumeFrame();       // Seconds, RealSeconds, NextFrame, Until
  void resumeFixedStep();   // FixedStep
  void resumeEndOfFrame();  // EndOfFrame

  // Clock the awaitables read.
  struct Clock {
    double gameTime = 0, realTime = 0;
    int64_t frame = 0, steps = 0;
    bool inEndOfFrame = false;
  };
  Clock clock;

  static RoutineScheduler* current();  // the scheduler resuming or starting a routine now
  // Internal: the routine being resumed (for nested starts).
  uint64_t runningId() const { return running_; }
  Component* runningOwner() const;
  bool startChild(Routine::handle_type h, WaitState& parentWait);

 private:
  struct Entry;
  void resumeWhere(WaitKind kind);
  void resumeOne(Entry& e);
  void finish(Entry& e);
  void collect();
  std::vector<std::unique_ptr<Entry>> entries_;
  uint64_t nextId_ = 1;
  uint64_t running_ = 0;
  RoutineScheduler* previous_ = nullptr;
};

// Awaitables.
struct SuspendFor {
  WaitState state;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::handle_type h) { h.promise().wait = std::move(state); }
  void await_resume() const noexcept {}
};
namespace wait {
SuspendFor operator co_await(Seconds w);
SuspendFor operator co_await(RealSeconds w);
SuspendFor operator co_await(NextFrame);
SuspendFor operator co_await(FixedStep);
SuspendFor operator co_await(EndOfFrame);
SuspendFor operator co_await(Until w);
}  // namespace wait
SuspendFor operator co_await(RoutineHandle h);

struct Routine::Awaiter {
  Routine child;
  bool await_ready() const noexcept { return false; }
  bool await_suspend(Routine::handle_type parent);
  void await_resume() const noexcept {}
};

}  // namespace engine
