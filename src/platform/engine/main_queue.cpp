/*
 * Gathers callbacks under a mutex in two lists, immediate and timed; run() moves those due into a
 * local list and calls them there once the lock is released.
 */
#include "engine/main_queue.h"

#include "engine/log.h"

namespace engine {

MainQueue& mainQueue() {
  static MainQueue queue;
  return queue;
}

void MainQueue::post(Task task) {
  if (!task) return;
  std::lock_guard lock(mutex_);
  posted_.push_back(std::move(task));
}

void MainQueue::postAfter(double realSeconds, Task task) {
  if (!task) return;
  // Taken before the lock, because post() locks the same non-recursive mutex.
  if (!(realSeconds > 0)) return post(std::move(task));  // also NaN
  std::lock_guard lock(mutex_);
  // Counts from the time given to the last run(), not from the moment of the call: with now_ at
  // 10, a delay of 0.5 is due at 10.5.
  timed_.push_back({now_ + realSeconds, std::move(task)});
}

void MainQueue::run(double realNow) {
  std::vector<Task> due;
  {
    std::lock_guard lock(mutex_);
    now_ = realNow;
    due.swap(posted_);
    // Timed tasks keep their order of posting among those due together.
    std::vector<Timed> later;
    for (Timed& t : timed_) {
      if (t.due <= realNow + 1e-9) due.push_back(std::move(t.task));
      else later.push_back(std::move(t));
    }
    timed_.swap(later);
  }
  // No lock is held here, so a task may itself post without deadlocking.
  for (Task& t : due) {
    try {
      t();
    } catch (const std::exception& e) {
      log::error("A queued completion failed: {}", e.what());
    }
  }
}

void MainQueue::clear() {
  std::lock_guard lock(mutex_);
  posted_.clear();
  timed_.clear();
}

size_t MainQueue::pending() const {
  std::lock_guard lock(mutex_);
  return posted_.size() + timed_.size();
}

}  // namespace engine
