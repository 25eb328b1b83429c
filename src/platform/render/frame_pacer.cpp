/*
 * Paces frames against next_, the time the next one is due, which is negative until the first
 * wait.
 */
#include "render/frame_pacer.h"

#include <chrono>
#include <thread>

namespace render {

FramePacer::FramePacer(int targetFps, Now now, Sleep sleep) : fps_(targetFps), now_(std::move(now)), sleep_(std::move(sleep)) {
  if (!now_)
    now_ = [] {
      return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    };
  if (!sleep_) sleep_ = [](double s) { std::this_thread::sleep_for(std::chrono::duration<double>(s)); };
}

void FramePacer::wait() {
  if (fps_ <= 0) return;
  double period = 1.0 / fps_;
  double t = now_();
  if (next_ < 0 || t > next_ + period) {
    // First frame, or more than a frame late: start over from now.
    next_ = t + period;
    return;
  }
  if (next_ > t) sleep_(next_ - t);
  // Counts from the due time, not from the clock, so a late wake-up does not shift later frames.
  next_ += period;
}

}  // namespace render
