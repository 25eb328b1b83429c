#pragma once
// The hand-over point for work that completes away from the frame: web requests, readiness
// checks on a worker thread, the online-service stand-ins' callbacks. Anything may post from any
// thread; the engine runs what is due on the main thread once per frame, right after input, so
// game state is only ever touched there. A post made while the queue runs waits for the next
// frame, so a completion never arrives inside the call that started it.
//
// The queue is process-wide (a worker may outlive the engine that started it); an engine that
// goes drops what is still queued.
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainQueue {
 public:
  using Task = std::function<void()>;

  // Runs on the main thread at the next frame. Safe from any thread.
  void post(Task task);
  // Runs on the main thread once `realSeconds` of real time have passed (main thread only).
  void postAfter(double realSeconds, Task task);

  // Main thread, once a frame: runs every task due at `realNow` (seconds of real time).
  void run(double realNow);
  // Drops every task not yet run.
  void clear();
  size_t pending() const;

 private:
  struct Timed {
    double due;
    Task task;
  };
  // Guards only the hand-over from other threads; tasks run outside it.
  mutable std::mutex mutex_;
  std::vector<Task> posted_;
  std::vector<Timed> timed_;
  double now_ = 0;
};

MainQueue& mainQueue();

}  // namespace engine
